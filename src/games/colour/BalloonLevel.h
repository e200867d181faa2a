#pragma once

#include "common/SenceFactory.h"

// What each level class has of its own over its family: its static level number, its
// createScene and create, and play again building a new layer of the same class.
template <class Self, class Family, int questionSound>
class BalloonLevel : public Family {
 public:
  // The level number N the chooser opened; it survives play again and picks the page of the way back.
  static int id;

  static engine::RefPtr<engine::Scene> createScene(int levelNo) {
    id = levelNo;
    return sceneWithLayer<Self>();
  }
  static engine::RefPtr<Self> create() { return createSenceLayer<Self>(); }

 protected:
  int levelId() const override { return id; }
  int questionNumber() const override { return questionSound; }
  engine::RefPtr<engine::Scene> newLevelScene() const override { return sceneWithLayer<Self>(); }
};

template <class Self, class Family, int questionSound>
int BalloonLevel<Self, Family, questionSound>::id = 1;
