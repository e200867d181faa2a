#pragma once

#include "Jobs.h"

// Each part of the pack adds its jobs here.
namespace assetgen {

void addTextJobs(Jobs& jobs);
void addFontJobs(Jobs& jobs);
void addShellArt(Jobs& jobs);
void addColourArt(Jobs& jobs);
void addWordCardArt(Jobs& jobs);
void addPinyinArt(Jobs& jobs);
void addCharacterArt(Jobs& jobs);
void addPoemArt(Jobs& jobs);
void addPlayArt(Jobs& jobs);
void addShootingArt(Jobs& jobs);
void addUserCentreArt(Jobs& jobs);
void addStrokeJobs(Jobs& jobs);
void addSoundJobs(Jobs& jobs);

}  // namespace assetgen
