// The fixture of the screens that show rows: it finds a row by its name and works its menus as a person would.
#pragma once

#include <gmock/gmock.h>

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "support/appTest.h"

namespace brimlake {

class ListTest : public AppTest {
protected:
    // The names of the shown rows, from the top.
    static std::vector<std::string> rows();
    // A picture in the row of that name, or null.
    static Ref<Image> inRow(const std::string& name, const std::string& file);
    static Ref<Image> thumbnail(const std::string& name) { return inRow(name, ""); }

    void choose(WordId text);
    // The top bar's menu icon.
    static Spot topMenu();
    void openTopMenu() { tap(topMenu()); }
    void chooseFromTopMenu(WordId item);
    void chooseFromRowMenu(const std::string& name, WordId item);
    void tick(const std::string& name);
    // Starts the multi-select that `item` names, ticks the rows and confirms.
    void applyToTicked(WordId item, const std::vector<std::string>& names);
    // Over the text that an open name dialog offers.
    void enterName(const std::string& name);
    void dragRow(const std::string& name, double rowsDown, int moves = 24);
    // Writes to this file fail from now on, as on a full disk.
    static void failWritesTo(const std::string& fileName);

    void TearDown() override;
};

}  // namespace brimlake
