// Start-up pieces: the sound set and the music stream.
#include "KMiscTools.h"
#include "KSound.h"
#include "scratch_dir.h"
#include "sounds.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Addresses of the global pointers, so the loops see what loading and freeing store in them. The
// count of 14 below is the length of this list.
KSound **soundSet[] = {&snd_menuBip, &snd_pushRock, &snd_eatDiamond, &snd_eatBonus, &snd_explode,
                       &snd_meche,   &snd_eat,      &snd_porte,      &snd_timing,   &snd_lava,
                       &snd_medit,   &snd_FallRock, &snd_decompte,   &snd_fruit};

TEST(SoundSetTest, EverySoundExistsWithoutFilesAndFreesOnce) {
  ScratchDir noData;
  KMiscTools::setDataFolder(noData.path.c_str());
  LoadSounds();
  for (KSound **sound : soundSet) EXPECT_NE(*sound, nullptr);
  EXPECT_EQ(snd_Music, nullptr) << "no music until the first tune";
  EXPECT_EQ(KSound::getInstanceCount(), 14);

  // The first tune adds one instance to the 14; the second call must replace it, so the total
  // stays at 15.
  playTune("data\\musiques\\intro.wav");
  ASSERT_NE(snd_Music, nullptr);
  playTune("data\\musiques\\intro.wav");
  EXPECT_EQ(KSound::getInstanceCount(), 15) << "never more than one music stream";

  FreeSounds();
  for (KSound **sound : soundSet) EXPECT_EQ(*sound, nullptr);
  EXPECT_EQ(snd_Music, nullptr);
  EXPECT_EQ(KSound::getInstanceCount(), 0);
  // Freed again with every pointer already null: the count must stay at 0 and not drop below it.
  FreeSounds();
  EXPECT_EQ(KSound::getInstanceCount(), 0);
}

TEST(SoundSetTest, EveryGeneratedEffectAndTuneLoads) {
  const std::string data = std::string(PEBBRIN_BUILD_DIR) + "/data";
  // One effect stands for the whole generated set; when it is there, a missing tune is a failure
  // and not a skip.
  if (!std::filesystem::exists(data + "/bruits/select.wav"))
    GTEST_SKIP() << "the sound effects are not generated in " << data;
  KSound::setEnabled(true);
  KMiscTools::setDataFolder(data.c_str());
  LoadSounds();
  ASSERT_TRUE(KSound::isDeviceOpen());
  for (KSound **sound : soundSet) {
    // Checked before playSample, since that call is what fills the sample.
    EXPECT_EQ((*sound)->_sample, nullptr) << "effects are decoded when first played";
    (*sound)->playSample();
    EXPECT_TRUE((*sound)->isPlaying());
  }
  for (const char *tune :
       {"intro", "decompte", "jungle", "spacemain", "incamain", "circusmain", "icemain"}) {
    // Names are given with the backslashes the game uses, "intro" becoming
    // data\musiques\intro.wav; an open stream shows that the file was found under the data folder.
    playTune(("data\\musiques\\" + std::string(tune) + ".wav").c_str());
    EXPECT_NE(snd_Music->_stream, nullptr) << tune;
  }
  // Every sound is a WAV file, which the mixer reads itself: none of the
  // decoder libraries it links (MIDI with its sound fonts, Ogg, MP3...) is started.
  EXPECT_EQ(Mix_Init(0), 0);
  FreeSounds();
}

} // namespace
