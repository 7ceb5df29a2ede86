// The fixture of every test above the platform: a driver with the application's global environment, in English.
#pragma once

#include <gtest/gtest.h>

#include "brimlake/settings/settings.h"
#include "support/driver.h"

namespace brimlake {

class AppTest : public testing::Test, public Driver {
protected:
    AppTest();
    // Fails the test if an error reached the engine and the test did not clear `failures`.
    ~AppTest() override;

    // Each of these sets the environment up afresh, so call them first.
    void useLanguage(Language language);
    void useAndroid();

    // Plain access to files in the documents directory, independent of the code under test. `put` makes the folders.
    void put(const std::string& path, const std::string& content) const;
    std::string get(const std::string& path) const;
    bool exists(const std::string& path) const;
    // Makes a file outside the application's folders and answers its absolute path.
    std::string putOutside(const std::string& name, const std::string& content) const;

    // What was passed to `tellUser`.
    std::vector<std::string> messages;

private:
    Subscription messageLog_;
};

// The bytes of a PNG file of one colour.
std::string plainPng(int width, int height, Color color);

}  // namespace brimlake
