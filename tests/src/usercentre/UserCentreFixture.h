#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "tests/src/shell/AppSession.h"
#include "usercentre/FormSence.h"

// The app past its consent, with a user-centre screen opened straight from the menu.
class UserCentreFixture : public AppPastConsent {
 protected:
  // Replaces the menu with `scene` and waits for the screen called `name`.
  void open(const engine::RefPtr<engine::Scene>& scene, const std::string& name) {
    engine->director().replaceScene(scene);
    ASSERT_TRUE(driver->waitScene(name, 3)) << driver->sceneName();
    engine->events().takeNew();
  }

  template <class T>
  T* screen() const {
    for (engine::Node* node : driver->findAll([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }))
      return static_cast<T*>(node);
    return nullptr;
  }

  FormSence* form() const { return screen<FormSence>(); }

  // Types into a box as a person would: a tap gives it the keyboard.
  void typeInto(engine::ui::EditBox* box, const std::string& text) {
    driver->tapNode(box);
    ASSERT_TRUE(driver->type(text));
  }

  void tapButtonTagged(int tag) {
    for (engine::Node* n : driver->findAll([&](engine::Node* n) { return n->kind() == "Button" && n->tag() == tag; })) {
      if (!n->isVisibleInTree()) continue;
      driver->tapNode(n);
      driver->frame();
      return;
    }
    ADD_FAILURE() << "no visible button tagged " << tag;
  }

  std::vector<std::string> newEvents() { return engine->events().takeNew(); }
};
