#include "brimlake/modules/funsP.h"

#include "brimlake/gameAndBlocks/bindings/bindings.h"
#include "brimlake/gameAndBlocks/formulas/formulaCheck.h"

namespace brimlake {

// The function library under its Lua keys, held to the game's own folder. What would reach other projects or open the
// user's files (the project list, pickers, imports and exports) is not there.
void bindFunsP(GameRun& run) {
    using Text = const std::string&;
    const auto own = [&files = run.files()](Text path) { return files.writable(path).path; };
    const std::string project = run.files().projectPath();

    run.lua()
        .library("funsP")
        .function("получить сохранение", [own](Text save) { return funsP::readSave(own(save)); })
        .function("записать сохранение",
                  [own](Text save, Text text) { funsP::writeSave(own(save), text, Writing::inGame); })
        .function("проверить наличие файла", [own](Text file) { return funsP::fileExists(own(file)); })
        .function("удалить объект", [own](Text folder) { funsP::deleteFolder(own(folder)); })
        .function("создать сцену", [=](Text, Text scene) { funsP::createScene(project, own(scene)); })
        .function("копировать сцену", [=](Text, Text from, Text to) { funsP::copyScene(project, own(from), own(to)); })
        .function("копировать объект", [=](Text from, Text to) { funsP::copyObject(own(from), own(to), project); })
        // The settings store is guarded while a game runs.
        .function("прочитать сс сохранение", [] {})
        .function("записать сс сохранение", [] {})
        .function("вызвать уведомление", [](Text text) { funsP::toast(text); })
        .function("в буфер обмена", [](Text text) { funsP::copyToClipboard(text); })
        .function("закрыть проект", [] { funsP::quit(); })
        .function("корректность формулы", [](LuaStack stack) {
            const auto value = checkExpression(stack.get<std::string>(1));
            return value ? std::visit([&](const auto& held) { return stack.push(held); }, *value) : 0;
        });
}

}  // namespace brimlake
