/*
 * Checks that Files writes a file whole or not at all: the content goes through a temporary name
 * ending in .part, and neither success nor failure may leave one behind. Links must not be written
 * through, and pipes and folders must not be replaced. Creating Files also clears temporaries left
 * by an earlier run, so the fixture creates it on the first call of files(), and each test decides
 * what is on disk before that moment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/base/EventLog.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string contentOf(const std::string& path) {
  // A file that cannot be opened gives an empty text, so comparing with a non-empty text also
  // proves that the file exists.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The writable directory is ROOT/data; ROOT/outside.txt must never change.
class FilesWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.path().empty());
    fs::create_directories(root / "data");
    writeText(root / "outside.txt", "outside");
  }

  Files& files() {
    // Later calls return the same object, so the clearing at start happens once in a test.
    if (!files_) files_ = std::make_unique<Files>(std::vector<std::string>{}, root / "data", events);
    return *files_;
  }

  // Every name in the data directory that a write uses on its way.
  std::vector<std::string> temporaries() const {
    std::vector<std::string> names;
    // Only the last extension counts: image_1_3.png.4242-0.part is listed, notes.partial is not.
    // Links and folders with that ending are listed too.
    for (const auto& entry : fs::directory_iterator(root / "data"))
      if (entry.path().extension() == ".part") names.push_back(entry.path().filename().string());
    return names;
  }

  TempDir root;
  EventLog events;
  std::unique_ptr<Files> files_;
};

TEST_F(FilesWrite, ALinkPlantedWhereTheTemporaryUsedToBeIsNeverWrittenThrough) {
  // Planted once the app runs, so that the removal at start does not take it away first.
  files();
  fs::create_symlink(root / "outside.txt", root / "data/image_1_2.png.part");
  ASSERT_TRUE(files().writeFile("image_1_2.png", "picture"));
  EXPECT_EQ(contentOf(root / "outside.txt"), "outside");
  EXPECT_EQ(contentOf(root / "data/image_1_2.png"), "picture");
  // The planted link is still there and is the only .part entry, so the write used another name
  // for its temporary and removed it.
  EXPECT_TRUE(fs::is_symlink(root / "data/image_1_2.png.part"));
  EXPECT_EQ(temporaries().size(), 1u);
}

TEST_F(FilesWrite, ALinkAtTheTargetIsReplacedNotFollowed) {
  fs::create_symlink(root / "outside.txt", root / "data/shot.png");
  ASSERT_TRUE(files().writeFile(root / "data/shot.png", "picture"));
  EXPECT_EQ(contentOf(root / "outside.txt"), "outside");
  // Reading through a link would give the right text as well, so the test also makes sure that the
  // name is now a file of its own.
  EXPECT_FALSE(fs::is_symlink(root / "data/shot.png"));
  EXPECT_EQ(contentOf(root / "data/shot.png"), "picture");
}

struct NotAFile {
  const char* name;
  std::function<void(const std::string&)> make;
  // The type the target must still have after the refused write.
  fs::file_type kept;
};

class FilesWriteRefused : public FilesWrite, public ::testing::WithParamInterface<NotAFile> {};

// A screenshot named after a device or a pipe must not replace it.
TEST_P(FilesWriteRefused, LeavesWhatIsNotAFileAsItIs) {
  const std::string target = root / "data/target";
  GetParam().make(target);
  EXPECT_FALSE(files().writeFile(target, "picture"));
  // symlink_status looks at the entry itself without opening it; opening a pipe that has no writer
  // would block the test.
  EXPECT_EQ(fs::symlink_status(target).type(), GetParam().kept);
  EXPECT_TRUE(temporaries().empty());
}

INSTANTIATE_TEST_SUITE_P(Targets, FilesWriteRefused,
                         ::testing::Values(NotAFile{"Pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
                                                    fs::file_type::fifo},
                                           NotAFile{"Folder", [](const std::string& p) { fs::create_directory(p); },
                                                    fs::file_type::directory}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesWrite, AWriteReplacesAFileWholeAndLeavesNoTemporary) {
  writeText(root / "data/a.txt", "old");
  ASSERT_TRUE(files().writeFile("a.txt", "new"));
  ASSERT_TRUE(files().writeFile("b.txt", ""));
  EXPECT_EQ(contentOf(root / "data/a.txt"), "new");
  // An empty text still has to create a file. The type is checked because contentOf gives the same
  // empty text for a missing file.
  EXPECT_TRUE(fs::is_regular_file(root / "data/b.txt"));
  EXPECT_TRUE(temporaries().empty());
}

TEST_F(FilesWrite, AFailedWriteLeavesNoTemporary) {
  // The missing folder is not created on the way; the write fails instead.
  EXPECT_FALSE(files().writeFile("missing-folder/a.txt", "x"));
  // The target is the writable directory itself, which cannot be replaced by a file.
  EXPECT_FALSE(files().writeFile(root / "data", "x"));
  EXPECT_TRUE(temporaries().empty());
}

TEST_F(FilesWrite, TemporariesOfAnEarlierRunAreRemovedAtStart) {
  writeText(root / "data/image_1_2.png.part", "half");
  writeText(root / "data/image_1_3.png.4242-0.part", "half");
  // Clearing must take away the link and leave the file it points to, which is checked below.
  fs::create_symlink(root / "outside.txt", root / "data/planted.part");
  fs::create_directory(root / "data/folder.part");
  writeText(root / "data/image_1_2.png", "whole");
  writeText(root / "data/notes.partial", "kept");
  files();
  // The half-written files and the link are gone. A folder stays even with the .part ending, since
  // a write never makes one.
  EXPECT_EQ(temporaries(), std::vector<std::string>{"folder.part"});
  EXPECT_EQ(contentOf(root / "outside.txt"), "outside");
  EXPECT_EQ(contentOf(root / "data/image_1_2.png"), "whole");
  EXPECT_EQ(contentOf(root / "data/notes.partial"), "kept");
}

}  // namespace
