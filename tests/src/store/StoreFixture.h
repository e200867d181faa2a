/*
 * Gives each store test its own folder and engine: SetUp makes the folder before the engine that
 * uses it, and TearDown destroys the engine before deleting its files.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

// A fresh engine whose writable directory is an empty temporary folder, removed afterwards.
class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tintaroo-store-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern must be a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    engine::EngineOptions options;
    options.dataDir = dir + "/data";
    eng = std::make_unique<engine::Engine>(options);
  }
  void TearDown() override {
    eng.reset();
    // With an error code, a failed removal doesn't throw.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string writable() const { return eng->files().writablePath(); }

  std::string dir;
  std::unique_ptr<engine::Engine> eng;
};
