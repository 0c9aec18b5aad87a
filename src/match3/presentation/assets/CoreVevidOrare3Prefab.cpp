/*
 * Fills the prefab's fields from its template's attributes, through the readers of the base class;
 * an empty name in "shuffleSprite" leaves shuffleTitle null, so its users must check it.
 */
#include "match3/presentation/assets/CoreVevidOrare3Prefab.h"

namespace zovav {

void CoreVevidOrare3Prefab::configure(Attributes& attributes) {
    soundFallHit = readSound(attributes, "fallHitSound");
    coinsRotation = readClip(attributes, "coinClip");
    shuffleTitle = readSprite(attributes, "shuffleSprite");
    soundShuffle = readSound(attributes, "shuffleSound");
    beamOfLight = readClip(attributes, "beamClip");
    beamOfLightDetonation = readClip(attributes, "beamFlashClip");
    beamCreated = readSound(attributes, "beamSound");
}

} // namespace zovav
