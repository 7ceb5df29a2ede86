// Playing sounds.
#include "brimlake/gameAndBlocks/blocks/catalogue/catalogue.h"
#include "words/blocks.h"

namespace brimlake::catalogue {

// Supplies the palette entries for sounds, filed under "sounds"; the two volume blocks take only a
// number and name no sound, and the edit block starts with a negative one, -10.
BlockGroup soundBlocks() {
    Entries entries{
        block("playSound", Word::blockPlaySound, {sound}),
        block("playSoundAndWait", Word::blockPlaySoundAndWait, {sound}),
        block("stopSound", Word::blockStopSound, {sound}),
        block("stopAllSounds", Word::blockStopAllSounds),
        block("setVolumeSound", Word::blockSetVolumeSound, {number(60)}),
        block("editVolumeSound", Word::blockEditVolumeSound, {number(-10)}),
    };
    return {"sounds", "violet", std::move(entries)};
}

}  // namespace brimlake::catalogue
