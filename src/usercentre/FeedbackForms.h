#pragma once

#include <string>

#include "usercentre/FormSence.h"

// The feedback form of the user-centre hub.
class CommentSence : public FormSence {
 public:
  // The app's package name, sent with every form request.
  static const std::string packge;

  CommentSence();
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<CommentSence> create();
  std::string kind() const override { return "CommentSence"; }

 protected:
  engine::RefPtr<engine::Scene> backScene() const override;
};

// The feedback correction of the correction hub: opens with the feedback last sent.
class AccountUpdateSence : public FormSence {
 public:
  AccountUpdateSence();
  static engine::RefPtr<engine::Scene> createScene();
  static engine::RefPtr<AccountUpdateSence> create();
  std::string kind() const override { return "AccountUpdateSence"; }

 protected:
  engine::RefPtr<engine::Scene> backScene() const override;
};
