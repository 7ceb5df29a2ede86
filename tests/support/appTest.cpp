/*
 * Sets up the application's shared state for a test and gives tests direct access to its files.
 * The constructor starts collecting user messages, installs the Back keys and loads the English
 * words and the settings; the destructor fails the test if errors are left in `failures`. A test
 * that provokes errors must therefore clear that list itself.
 */
#include "support/appTest.h"

#include <filesystem>
#include <fstream>

#include "brimlake/modules/loadLanguage.h"
#include "brimlake/settings/messages.h"
#include "brimlake/uiModules/screen.h"

namespace brimlake {

namespace {

void writeWithFolders(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is closed and complete when this statement ends. An
    // existing file is replaced.
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace

AppTest::AppTest() : messageLog_(userMessages.listen([this](const std::string& text) { messages.push_back(text); })) {
    IsBuild = false;
    installBackKeys();
    useLanguage(Language::english);
}

AppTest::~AppTest() {
    EXPECT_EQ(failures, std::vector<std::string>{}) << "errors reached the engine";
}

void AppTest::useLanguage(Language language) {
    app.words = loadLanguage(language);
    loadSettings();
}

void AppTest::useAndroid() {
    testHost.info.isAndroid = true;
    // Loads the settings again, now with the Android flag set.
    loadSettings();
}

void AppTest::put(const std::string& path, const std::string& content) const {
    writeWithFolders(absolutePath(documentFile(path)), content);
}

std::string AppTest::get(const std::string& path) const {
    // A file that cannot be read gives this text, so a comparison fails with something readable.
    return readFile(documentFile(path)).value_or("(missing)");
}

bool AppTest::exists(const std::string& path) const {
    return std::filesystem::exists(absolutePath(documentFile(path)));
}

std::string AppTest::putOutside(const std::string& name, const std::string& content) const {
    writeWithFolders(testHost.outside(name), content);
    return testHost.outside(name);
}

std::string plainPng(int width, int height, Color color) {
    return encodePng(Bitmap(width, height, Pixel::from(color)));
}

}  // namespace brimlake
