// SPDX-License-Identifier: MIT
// Program files in the real program: a Pascal program saved under a typed
// name, the program started again, the file loaded through the browser,
// translated and run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "source_editor_steps.h"
#include "tmux_session.h"

namespace e2e {
namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(FilesEndToEnd, SaveRestartLoadTranslateAndRun) {
  TmuxSession tmux;
  tmux.Start();
  OpenSourceEditor(tmux, kPascalItem);
  TypeLines(tmux, {"var a, b: integer;", "begin read(a, b); a := a * b; write(a) end."});
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Введите имя файла:"));
  EXPECT_TRUE(RowHolds(tmux, 13, "*.pas░"));
  tmux.Text("PRODUCT.PAS");  // the first key replaces the offered mask
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"F10"});
  ASSERT_EQ(tmux.WaitExit(), 0);
  EXPECT_EQ(FileBytes(tmux.Folder() + "/PRODUCT.PAS"),
            "var a, b: integer;\r\nbegin read(a, b); a := a * b; write(a) end.\r\n");

  tmux.Restart();
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Выбор файла или диска"));
  ASSERT_TRUE(tmux.WaitFor("PRODUCT.PAS"));
  tmux.Keys({"Down"});  // ".." comes first
  ASSERT_TRUE(tmux.WaitForRow(3, "PRODUCT.PAS"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Up", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("<F2>-Трансляция"));
  EXPECT_TRUE(RowReads(tmux, 4, PadRow("begin read(a, b); a := a * b; write(a) end.")));
  TranslateSuccessfully(tmux);
  StartAutomaticRun(tmux);
  tmux.Text("00000006");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(22, IndicatorRow("..       ..       ..       ..", "0 4")));
  tmux.Text("00000007");
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Прочтите индикатор, для продолжения нажмите <Enter>"));
  EXPECT_TRUE(RowHolds(tmux, 22, "│    00       00       00       2A    │"));
  tmux.Keys({"Enter"});
  FinishRun(tmux);
  LeaveProgram(tmux);
}

// A folder of a hundred thousand files, browsed by a program that may have
// 40 MB of address space: the listing stays small and the program goes on.
TEST(FilesEndToEnd, AHugeFolderUnderAMemoryLimit) {
#ifdef RUDORO_SANITIZED
  GTEST_SKIP() << "the sanitizers need far more address space";
#endif
  TmuxSession tmux;
  std::filesystem::create_directory(tmux.Folder() + "/big");
  for (int i = 0; i < 100000; ++i)
    std::ofstream(tmux.Folder() + "/big/P" + std::to_string(100000 + i) + ".PAS");
  tmux.Start("prlimit --as=40960000");
  ASSERT_TRUE(tmux.WaitFor("Главное Меню"));
  tmux.Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"Down", "Enter"});
  ASSERT_TRUE(tmux.WaitFor("Выбор файла или диска"));
  tmux.Keys({"Down"});
  ASSERT_TRUE(tmux.WaitFor("/big"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("big/.."));
  tmux.Keys({"End"});
  ASSERT_TRUE(tmux.WaitFor(".PAS "));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor("не найден"));  // no file was chosen
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor("Меню опций"));
  tmux.Keys({"F10"});
  EXPECT_EQ(tmux.WaitExit(), 0);
}

}  // namespace
}  // namespace e2e
