/*
 * Makes the menu the screen that `scene_main` shows.
 */
#include "brimlake/ui/screens.h"

namespace brimlake {

void scene_main() {
    scene_menu();
}

}  // namespace brimlake
