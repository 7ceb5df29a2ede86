/*
 * Works list screens through what is visible: a row is known by the text of its name, and a
 * picture belongs to it when their centres are level. Menu choices scroll the item into sight, tap
 * it and let the screen settle before the next step. Write faults come from one shared hook, which
 * `TearDown` clears so that it does not reach the next test.
 */
#include "support/listTest.h"

#include <cerrno>
#include <map>

#include "brimlake/settings/colors.h"
#include "brimlake/uiModules/listScreen/listRow.h"
#include "platform/storage/disk.h"
#include "words/common.h"

namespace brimlake {

std::vector<std::string> ListTest::rows() {
    // Sorted by height, as drawing order need not follow the rows. Two names at one height are
    // both kept.
    std::multimap<double, std::string> byHeight;
    for (const auto& text : shown<Text>()) {
        if (text->color() != colors::accent || text->style().size != app.fontSize0) continue;
        byHeight.insert({Spot(text).point.y, text->text()});
    }
    std::vector<std::string> names;
    for (const auto& [y, name] : byHeight) names.push_back(name);
    return names;
}

Ref<Image> ListTest::inRow(const std::string& name, const std::string& file) {
    const auto text = label(name);
    inView(text);
    for (const auto& image : shown<Image>()) {
        if (image->file().path == file && std::abs(Spot(image).point.y - Spot(text).point.y) < 1) return image;
    }
    return nullptr;
}

void ListTest::choose(WordId text) {
    tap(inView(label(app.words[text])));
}

Spot ListTest::topMenu() {
    for (const auto& image : shown<Image>()) {
        // Rows use the same picture, so height tells the bar's icon apart: at a content width of
        // 650 its centre must lie above 100.
        if (image->file().path == "images/menu.png" && Spot(image).point.y < contentWidth / 6.5) return image;
    }
    throw std::logic_error("the screen shows no menu in its top bar");
}

void ListTest::chooseFromTopMenu(WordId item) {
    openTopMenu();
    choose(item);
}

void ListTest::chooseFromRowMenu(const std::string& name, WordId item) {
    tap(inRow(name, "images/menu.png"));
    choose(item);
}

void ListTest::tick(const std::string& name) {
    tap(inRow(name, "images/checkbox_1.png"));
}

void ListTest::applyToTicked(WordId item, const std::vector<std::string>& names) {
    chooseFromTopMenu(item);
    for (const std::string& name : names) tick(name);
    tap(icon("images/check.png"));
}

void ListTest::enterName(const std::string& name) {
    type(name);
    choose(Word::ok);
}

void ListTest::dragRow(const std::string& name, double rowsDown, int moves) {
    longPress(label(name)).dragBy(0, rowsDown * listRowHeight(), moves).release();
    settle();
}

void ListTest::failWritesTo(const std::string& fileName) {
    disk::faultBeforeStep = [fileName](const std::string& path) {
        // Part of the path is enough to match, so "list.txt" also stops "old_list.txt". Zero lets
        // the step go ahead.
        return path.find(fileName) == std::string::npos ? 0 : ENOSPC;
    };
}

void ListTest::TearDown() {
    disk::faultBeforeStep = nullptr;
}

}  // namespace brimlake
