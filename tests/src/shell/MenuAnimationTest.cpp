/*
 * Checks the timing of the two menu animations, the title letters and the twinkling stars, by
 * advancing the clock in steps and reading scales and node counts.
 */
#include "AppSession.h"

namespace {

class MenuAnimation : public AppPastConsent {
 protected:
  float letterScale(int i) const { return driver->findPicture("title_" + std::to_string(i) + ".png")->scaleX(); }
  // Matches by prefix, so a star is counted whichever picture of its animation it shows.
  size_t stars() const {
    return driver->findAll([](engine::Node* n) { return n->describe().rfind("picture=star_ani", 0) == 0; }).size();
  }
};

TEST_F(MenuAnimation, OneTitleLetterAtATimeGrowsAndShrinksInTurn) {
  const float rest = letterScale(2);
  driver->advance(0.5);
  EXPECT_GT(letterScale(1), rest * 1.1f) << "letter 1 grows for 0.5 s";
  EXPECT_FLOAT_EQ(letterScale(2), rest);
  driver->advance(0.55);
  EXPECT_NEAR(letterScale(1), rest, 1e-3) << "and is back after 1.0 s";
  EXPECT_GT(letterScale(2), rest) << "then letter 2 takes its turn";
  // Each letter's sequence starts on the step after the previous one's callback, a frame later.
  driver->advance(4.2);
  // 1.05 s plus 4.2 s is 5.25 s: five turns of 1.0 s and a few frames have passed, and letter 1 is
  // growing again.
  EXPECT_GT(letterScale(1), rest) << "after letter 5 the chain starts again at 1";
  EXPECT_NEAR(letterScale(5), rest, 1e-3);
}

TEST_F(MenuAnimation, AStarTwinklesEveryQuarterSecondAndGoesAfterItsFourFrames) {
  const size_t before = stars();
  driver->advance(0.25);
  EXPECT_EQ(stars(), before + 1);
  driver->advance(2.0);
  EXPECT_LE(stars(), 4u) << "each star lives 0.8 s, so at most four overlap";
  EXPECT_GE(stars(), 3u);
}

}  // namespace
