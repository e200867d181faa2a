#pragma once

#include <string>

#include "usercentre/FormSence.h"

// The report form of the main menu: what to report and how to reach the reporter.
class JubaoSence : public FormSence {
 public:
  JubaoSence();
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<JubaoSence> create();
  std::string kind() const override { return "JubaoSence"; }

 protected:
  engine::RefPtr<engine::Scene> backScene() const override;
};

// The report correction of the correction hub: opens with the report last sent.
class AccountUpdateTsjbSence : public FormSence {
 public:
  AccountUpdateTsjbSence();
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<AccountUpdateTsjbSence> create();
  std::string kind() const override { return "AccountUpdateTsjbSence"; }

 protected:
  engine::RefPtr<engine::Scene> backScene() const override;
};
