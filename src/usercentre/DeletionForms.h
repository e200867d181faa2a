#pragma once

#include <string>

#include "usercentre/FormSence.h"

// Delete my information: clears the texts the forms stored on the device and asks the web
// service to delete the user's data.
class DelAccountSence : public FormSence {
 public:
  DelAccountSence();
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<DelAccountSence> create();
  std::string kind() const override { return "DelAccountSence"; }

 protected:
  engine::RefPtr<engine::Scene> backScene() const override;
};

// Withdraw consent: sends the deletion request, tells the host activity, resets the start
// counter so that consent is asked again, and then offers only the way out of the app.
class CheHuiYszcSence : public FormSence {
 public:
  CheHuiYszcSence();
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<CheHuiYszcSence> create();
  std::string kind() const override { return "CheHuiYszcSence"; }

  void callAndroid(bool agreed);
  void doDelayExit();
  void doDelayExitCallback();

 protected:
  engine::RefPtr<engine::Scene> backScene() const override;
  void afterCommit() override;
  void onDialogButton() override;
  bool backKeyActs() const override { return !isDialogShown(); }
};
