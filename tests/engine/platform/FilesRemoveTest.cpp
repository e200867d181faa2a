/*
 * Checks that Files removes files inside its writable directory and refuses each tested path that
 * leads out of it, by dot-dot steps, absolute paths or symbolic links. The fixture builds a small
 * tree with the writable directory, neighbours beside it and two links pointing out, and creates
 * Files last. After the removals the tests look at the disk as well as the return value, because a
 * refusal counts only if the files are still there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/EventLog.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void touch(const std::string& path) {
  std::ofstream(path) << "x";
}

// The writable directory is ROOT/data; ROOT/outside.txt and ROOT/data-other/victim.txt sit next
// to it and must survive every removal that names them.
class FilesRemove : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.path().empty());
    fs::create_directories(root / "data/sub");
    fs::create_directories(root / "data-other");
    touch(root / "outside.txt");
    touch(root / "data-other/victim.txt");
    touch(root / "data/inside.txt");
    fs::create_symlink(root / "outside.txt", root / "data/link.txt");
    // This link leads back to the test root, so data/uplink/outside.txt looks like a path inside
    // the directory but names the file outside it.
    fs::create_symlink(root.path(), root / "data/uplink");
    files = std::make_unique<Files>(std::vector<std::string>{}, root / "data", events);
  }

  bool outsideIntact() const { return fs::exists(root / "outside.txt") && fs::exists(root / "data-other/victim.txt"); }

  // Members are destroyed in reverse order, so Files goes first, then the log it writes to, and
  // the folder last.
  TempDir root;
  EventLog events;
  std::unique_ptr<Files> files;
};

struct RefusedCase {
  const char* name;
  // Relative paths are taken inside the writable directory; "ROOT/" is replaced by the test root.
  const char* path;
};

class FilesRemoveRefused : public FilesRemove, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(FilesRemoveRefused, RemovesNothingOutsideTheWritableDirectory) {
  std::string path = GetParam().path;
  // Searching backwards from position 0 can match only at the start. The five characters of the
  // prefix are cut off, so ROOT/outside.txt becomes outside.txt under the test root.
  if (path.rfind("ROOT/", 0) == 0) path = root / path.substr(5);
  EXPECT_FALSE(files->removeFile(path));
  EXPECT_TRUE(outsideIntact());
  EXPECT_TRUE(fs::exists(root / "data/inside.txt"));
  // Refusing a link must keep the link as well as the file it points to.
  EXPECT_TRUE(fs::is_symlink(root / "data/link.txt"));
}

// The path into data-other matters because its name begins with data: a check that only compared
// leading characters would take it for a path inside the directory.
INSTANTIATE_TEST_SUITE_P(Paths, FilesRemoveRefused,
                         ::testing::Values(RefusedCase{"dotDot", "../outside.txt"},
                                           RefusedCase{"dotDotThroughSub", "sub/../../outside.txt"},
                                           RefusedCase{"absoluteOutside", "ROOT/outside.txt"},
                                           RefusedCase{"siblingWithSharedPrefix", "ROOT/data-other/victim.txt"},
                                           RefusedCase{"relativeToSibling", "../data-other/victim.txt"},
                                           RefusedCase{"linkToOutsideFile", "link.txt"},
                                           RefusedCase{"throughLinkedFolder", "uplink/outside.txt"},
                                           RefusedCase{"absoluteThroughLinkedFolder", "ROOT/data/uplink/outside.txt"},
                                           RefusedCase{"theFolderItself", "ROOT/data"},
                                           RefusedCase{"dotDotAlone", ".."}, RefusedCase{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesRemove, RefusesSystemFiles) {
  // Checked first so that a broken check can never reach the removal of a real system file.
  ASSERT_FALSE(files->isInsideWritable("/etc/passwd"));
  // Further dot-dot steps at the file system root stay at the root, so the path may hold more of
  // them than the test folder is deep.
  ASSERT_FALSE(files->isInsideWritable("../../../../../../../../etc/passwd"));
  EXPECT_FALSE(files->removeFile("/etc/passwd"));
  EXPECT_FALSE(files->removeFile("../../../../../../../../etc/passwd"));
  EXPECT_TRUE(fs::exists("/etc/passwd"));
  // A refusal also leaves an entry in the log, so it can be told apart from a removal that failed
  // for another reason.
  EXPECT_TRUE(events.contains("refused remove outside the data directory"));
}

TEST_F(FilesRemove, RemovesFilesInsideByAnyPathThatStaysInside) {
  for (const std::string& path : {std::string("inside.txt"), root / "data/sub/b.txt", std::string("sub/../c.txt")}) {
    const std::string name = fs::path(path).filename().string();
    // The place on disk is worked out separately from the path under test: sub/../c.txt has the
    // file name c.txt and must mean data/c.txt.
    const std::string real = name == "b.txt" ? root / "data/sub/b.txt" : root / ("data/" + name);
    // Creates b.txt and c.txt, which the fixture does not make; without them there would be
    // nothing to remove.
    touch(real);
    EXPECT_TRUE(files->removeFile(path)) << path;
    EXPECT_FALSE(fs::exists(real)) << path;
  }
  EXPECT_TRUE(outsideIntact());
}

}  // namespace
