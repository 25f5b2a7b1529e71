// SPDX-License-Identifier: MIT
#include "shell/program_files.h"

#include <gtest/gtest.h>

#include "memory_files.h"
#include "platform/cp866.h"
#include "rig.h"
#include "temp_tree.h"

namespace shell {
namespace {

using platform::Cp866;
using testing_rig::End;
using testing_rig::Padded;
using testing_rig::TreeFiles;

using testing_rig::FileCall;
using testing_rig::FileFault;

// Runs the load and save dialogs with scripted keys and checks the files, the stores, the offered
// file name and the screen. The keys go into the queue first, then Save, Load or Take sets the
// language in mainChoice and runs the dialog until it returns or the keys run out. ScriptEnded
// therefore means that a field, question or message was still waiting, which is how the tests look
// at a box while it is open. FilesRig works on a real directory tree, while MemoryRig can make a
// chosen file call fail. The last tests hand over a whole program, which is written to a file and
// loaded in one step.
constexpr core::ProgramKind kYamk = core::ProgramKind::Yamk;
constexpr core::ProgramKind kAutocode = core::ProgramKind::Autocode;
constexpr core::ProgramKind kPascal = core::ProgramKind::Pascal;

// The stores and the load and save dialogs over a host file system. Its root
// is drive A and the current directory, so a file alone in it is the
// browser's first entry.
struct StoresRig : testing_rig::Rig {
  explicit StoresRig(platform::HostFiles& host) : files(host) {}
  platform::HostFiles& files;
  ProgramStores stores;
  // These are references into stores and are bound in the order of declaration, so stores has to
  // stay above them.
  core::MachineState& machine = stores.machine;
  core::SourceText& autocode = stores.autocodeText;
  core::SourceText& pascal = stores.pascalText;
  std::string& fileName = stores.fileName;

  // The language chosen in the main menu decides which store is written and in which format, so it
  // must be set before the dialog runs.
  End Save(core::ProgramKind kind) {
    stores.mainChoice = kind;
    return Run([&] { SaveProgram(ui, stores, files); });
  }
  // Picks the first entry of the browser.
  End Load(core::ProgramKind kind) {
    stores.mainChoice = kind;
    // This Enter joins the end of the queue. If a test has queued an Enter before, that one picks
    // the file and this one answers the box that follows.
    device.Press("Enter");
    return Run([&] { LoadProgram(ui, stores, files); });
  }
  End SaveAs(core::ProgramKind kind, std::string_view name) {
    // The first typed character replaces the offered name, so the whole of the new name has to be
    // typed.
    device.Type(name).Press("Enter");
    return Save(kind);
  }
};

// On a directory tree on the disk.
struct FilesRig : StoresRig {
  // The base receives a reference to a member that is constructed after it. This works because the
  // StoresRig constructor merely binds the reference and calls nothing on it. tree must stand
  // before treeFiles, which asks for its root.
  FilesRig() : StoresRig(treeFiles) {}
  testing_rig::TempTree tree;
  TreeFiles treeFiles{{tree.Root()}, tree.Root()};
};

// On a file system in memory that fails on request, in the folder "/A".
struct MemoryRig : StoresRig {
  // As in FilesRig, memory does not exist yet when the base binds the reference to it.
  MemoryRig() : StoresRig(memory) {}
  testing_rig::MemoryFiles memory{"/A"};

  // "P.PAS" holding `content`, on which `call` fails with `fault`.
  void FailingFile(FileCall call, FileFault fault, std::string content) {
    memory.File("P.PAS", std::move(content));
    memory.Fail(call, "P.PAS", fault);
  }
};

// Needed for characters such as "░", which take several bytes in UTF-8; the fill constructor of
// std::string repeats a single byte.
std::string Repeated(std::string_view utf8, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += utf8;
  return text;
}

// The flag is set after the word, so the caller's value stands whatever the conversion leaves in
// it.
void SetCell(core::Cell& cell, uint32_t word, bool defined) {
  core::CellOfWord(word, cell);
  cell.defined = defined ? 1 : 0;
}

TEST(ProgramFiles, JmkRoundTrip) {
  FilesRig rig;
  // Each hexadecimal digit of the word becomes one decimal number in the file: 00FC0008 is written
  // as 0 0 15 12 0 0 0 8.
  SetCell(rig.machine.memory[0], 0x00FC0008, true);
  SetCell(rig.machine.memory[1], 0x12345678, false);  // undefined, but with digits
  SetCell(rig.machine.memory[2], 0x7FFFFFFF, true);
  SetCell(rig.machine.memory[3], 0x11111111, true);  // beyond the saved range
  // The save writes the cells before this one, so 4 means memory[0] to memory[2].
  rig.machine.nextFreeCell = 4;
  EXPECT_EQ(rig.SaveAs(kYamk, "P.JMK"), End::Returned);
  EXPECT_EQ(rig.tree.Read("P.JMK"),
            "0  0  15  12  0  0  0  8  1\r\n"
            "1  2  3  4  5  6  7  8  0\r\n"
            "7  15  15  15  15  15  15  15  1\r\n");
  EXPECT_EQ(rig.fileName, "P.JMK");

  FilesRig back;
  // The file goes to a second rig with fresh stores, so what is found there afterwards can only
  // come from the load.
  back.tree.File("P.JMK", rig.tree.Read("P.JMK"));
  back.fileName = "*.jmk";
  EXPECT_EQ(back.Load(kYamk), End::Returned);
  EXPECT_EQ(back.fileName, back.tree.Path("P.JMK"));
  EXPECT_EQ(back.machine.programLength, 3);
  // After a load the next free cell is the number of lines plus one.
  EXPECT_EQ(back.machine.nextFreeCell, 4);
  for (int cell = 0; cell < 3; ++cell) {
    // The second line ends in flag 0, yet its digits come back and the cell counts as defined:
    // loading does not use the flag.
    EXPECT_EQ(back.machine.memory[cell].word, rig.machine.memory[cell].word) << cell;
    EXPECT_TRUE(back.machine.memory[cell].IsDefined()) << cell;  // the undefined one too
  }
  EXPECT_FALSE(back.machine.memory[3].IsDefined());
}

TEST(ProgramFiles, TextRoundTrips) {
  for (core::ProgramKind kind : {kAutocode, kPascal}) {
    FilesRig rig;
    core::SourceText& text = kind == kAutocode ? rig.autocode : rig.pascal;
    // The trailing blanks, the empty line and the leading tab must all survive, so neither
    // direction may trim a line.
    text.Line(1) = Cp866("ВВОД A  ");
    text.Line(2) = "";
    text.Line(3) = "\tEND.";
    text.count = 3;
    rig.SaveAs(kind, "P.TXT");
    EXPECT_EQ(rig.tree.Read("P.TXT"), Cp866("ВВОД A  ") + "\r\n\r\n\tEND.\r\n")
        << static_cast<int>(kind);

    FilesRig back;
    back.tree.File("P.TXT", rig.tree.Read("P.TXT"));
    back.Load(kind);
    const core::SourceText& loaded = kind == kAutocode ? back.autocode : back.pascal;
    const core::SourceText& other = kind == kAutocode ? back.pascal : back.autocode;
    EXPECT_EQ(loaded.count, 3);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(loaded.Line(n), text.Line(n)) << n;
    // A load fills the store of its own language; the other keeps the single line it starts with.
    EXPECT_EQ(other.count, 1);
  }
}

TEST(ProgramFiles, SeventyLinesLoadSixtyFourAndAnEmptyFileNone) {
  std::string seventyCells, seventyLines;
  for (int i = 1; i <= 70; ++i) {
    // The remainder keeps the last number between 0 and 15, since a 16 would make the line a bad
    // one.
    seventyCells += "0 0 0 0 0 0 0 " + std::to_string(i % 16) + "\r\n";
    seventyLines += "L" + std::to_string(i) + "\r\n";
  }
  FilesRig cells;
  cells.tree.File("P", seventyCells);
  cells.Load(kYamk);
  EXPECT_EQ(cells.machine.programLength, 64);
  // 65 is one past the last cell and means that the memory is full.
  EXPECT_EQ(cells.machine.nextFreeCell, 65);
  EXPECT_EQ(core::Digit(cells.machine.memory[63], 7), 0);  // 64 % 16
  EXPECT_TRUE(cells.machine.memory[63].IsDefined());

  FilesRig lines;
  lines.tree.File("P", seventyLines);
  lines.Load(kAutocode);
  EXPECT_EQ(lines.autocode.count, 64);
  EXPECT_EQ(lines.autocode.Line(64), "L64");

  FilesRig empty;
  empty.tree.File("P", "");
  // A length left from before shows that loading an empty file really sets it to 0.
  empty.machine.programLength = 9;
  empty.Load(kYamk);
  EXPECT_EQ(empty.machine.programLength, 0);
  EXPECT_EQ(empty.machine.nextFreeCell, 1);
  empty.Load(kPascal);
  // A fresh text has one line, so 0 shows that the empty file was taken over.
  EXPECT_EQ(empty.pascal.count, 0);
}

TEST(ProgramFiles, ABadJmkLineIsReportedAndLeavesItsCellClear) {
  FilesRig rig;
  rig.tree.File("P.JMK", "0 0 0 0 0 0 0 1\r\n1  2  3\r\n0 0 0 0 0 0 0 3\r\n");
  // The old content of the second cell makes it visible that a bad line clears the cell instead of
  // leaving it alone.
  SetCell(rig.machine.memory[1], 0xFFFFFFFF, true);
  EXPECT_EQ(rig.Load(kYamk), End::ScriptEnded);  // the box waits for Enter
  // The message counts commands from 1, so number 2 is memory[1].
  EXPECT_EQ(rig.Text(21, 16, 36), "Ошибка : команда с номером 2 неверна");
  EXPECT_EQ(rig.Attr(21, 16), rig.AttrOf(screen::BoxBack, screen::BoxText));
  EXPECT_EQ(rig.device.Bells(), 1);

  FilesRig on;
  on.tree.File("P.JMK", rig.tree.Read("P.JMK"));
  SetCell(on.machine.memory[1], 0xFFFFFFFF, true);
  on.device.Press("Enter");  // after the browser's Enter: the box
  EXPECT_EQ(on.Load(kYamk), End::Returned);
  EXPECT_FALSE(on.machine.memory[1].IsDefined());
  EXPECT_EQ(on.machine.memory[1].word, 0u);
  EXPECT_EQ(core::Digit(on.machine.memory[2], 7), 3);
  // The load goes on after the box, and the bad line still counts, so the third line lands in the
  // third cell.
  EXPECT_EQ(on.machine.programLength, 3);
}

TEST(ProgramFiles, ALoadLeavesWhatLiesBeyondItsLines) {
  FilesRig rig;
  // Each digit is 10, which differs from the zeros of the file: five cells are overwritten, and
  // the other five must keep their tens and stay defined.
  for (int cell = 0; cell < 10; ++cell) SetCell(rig.machine.memory[cell], 0xAAAAAAAA, true);
  rig.tree.File("P", Repeated("0 0 0 0 0 0 0 0\r\n", 5));
  rig.Load(kYamk);
  EXPECT_EQ(rig.machine.programLength, 5);
  EXPECT_EQ(core::Digit(rig.machine.memory[4], 0), 0);
  for (int cell = 5; cell < 10; ++cell) {
    EXPECT_EQ(core::Digit(rig.machine.memory[cell], 0), 10) << cell;
    EXPECT_TRUE(rig.machine.memory[cell].IsDefined()) << cell;
  }

  FilesRig text;
  for (int n = 1; n <= 10; ++n) text.pascal.Line(n) = "OLD";
  text.pascal.count = 10;
  text.tree.File("P", "A\r\nB\r\n");
  text.Load(kPascal);
  EXPECT_EQ(text.pascal.count, 2);
  EXPECT_EQ(text.pascal.Line(2), "B");
  // The old third line is still stored, but with a count of 2 it is no longer part of the program.
  EXPECT_EQ(text.pascal.Line(3), "OLD");
}

TEST(ProgramFiles, AUtf8FileFromAModernEditorIsConverted) {
  FilesRig rig;
  rig.tree.File("P.PAS", "BEGIN { начало }\r\nEND.\r\n");
  rig.Load(kPascal);
  EXPECT_EQ(rig.pascal.Line(1), Cp866("BEGIN { начало }"));
}

// What Russian Windows Notepad saves as "ANSI": "{ привет }" in Windows-1251.
TEST(ProgramFiles, AWindows1251FileIsConverted) {
  FilesRig rig;
  // 0xEF would open a three-byte character in UTF-8, but 0xF0 cannot continue it, so the line is
  // not UTF-8. Taken as code page text it would start with "я" instead of "п".
  rig.tree.File("P.PAS", "BEGIN\r\n  { \xEF\xF0\xE8\xE2\xE5\xF2 }\r\nEND.\r\n");
  rig.Load(kPascal);
  EXPECT_EQ(rig.pascal.Line(2), Cp866("  { привет }"));
}

TEST(ProgramFiles, NotFound) {
  FilesRig mask;  // ESC in the browser leaves the mask
  mask.fileName = "*.jmk";
  mask.device.Press("Esc");
  // LoadProgram is called directly because Load would add an Enter, which would close the message
  // before it can be checked.
  EXPECT_EQ(mask.Run([&] { LoadProgram(mask.ui, mask.stores, mask.files); }), End::ScriptEnded);
  EXPECT_EQ(mask.Text(28, 16, 22), "Файл  *.jmk  не найден");
}

// The file is listed, but reading it fails: the message, and the store as it was.
TEST(ProgramFiles, AFileThatCannotBeReadIsNotFound) {
  for (FileFault fault : {FileFault::NotFound, FileFault::PermissionDenied, FileFault::FileTooLarge,
                          FileFault::IsDirectory}) {
    MemoryRig rig;
    // The fault is set on reading the lines alone, so the browser still lists the file and can
    // pick it.
    rig.FailingFile(FileCall::ReadLines, fault, "X\r\n");
    rig.pascal.Line(1) = "KEPT";
    EXPECT_EQ(rig.Load(kPascal), End::ScriptEnded);  // the message waits for Enter
    EXPECT_EQ(rig.Text(27, 16, 25), "Файл  /A/P.PAS  не найден");
    EXPECT_EQ(rig.device.Bells(), 1);
    // Line and count are as before, so the store may be changed only once the file has been read.
    EXPECT_EQ(rig.pascal.Line(1), "KEPT");
    EXPECT_EQ(rig.pascal.count, 1);
  }
}

TEST(ProgramFiles, EscapeInTheBrowserNeverReloadsTheLastFile) {
  FilesRig rig;
  rig.tree.File("P.PAS", "FROM FILE\r\n");
  rig.fileName = rig.tree.Path("P.PAS");  // what the last load left
  rig.pascal.Line(1) = "EDITED";
  rig.device.Press("Esc");
  // Load would queue an Enter, so the language is set here by hand.
  EXPECT_EQ(rig.Run([&] {
    rig.stores.mainChoice = kPascal;
    LoadProgram(rig.ui, rig.stores, rig.files);
  }),
            End::Returned);
  EXPECT_EQ(rig.pascal.Line(1), "EDITED");
  // With a mask as the name, Esc brings up the "not found" message. With a real file name it
  // returns silently, without a box or a bell.
  EXPECT_EQ(rig.device.Bells(), 0);
}

TEST(ProgramFiles, TheNameDialog) {
  FilesRig rig;
  rig.fileName = "*.pas";
  EXPECT_EQ(rig.Save(kPascal), End::ScriptEnded);
  EXPECT_EQ(rig.Row(1), Padded("                             У К   \"R U D O R O\""));
  EXPECT_EQ(rig.Row(6),
            Padded("           ┌────────────────────────────────────────────────────────╖"));
  EXPECT_EQ(rig.Row(10),
            Padded("           │                  Введите имя файла:                    ║ ██"));
  // The field is 56 columns wide, from 13 to 68: five characters of the mask and 51 fill
  // characters.
  EXPECT_EQ(rig.Row(13), Padded("           │*.pas" + Repeated("░", 51) + "║ ██"));
  EXPECT_EQ(rig.Row(16), Padded("           ╘" + Repeated("═", 56) + "╝ ██"));
  EXPECT_EQ(rig.Row(17),
            Padded("            ████████████████████████████████████████████████████████████"));
  EXPECT_EQ(rig.Attr(31, 10), rig.AttrOf(screen::PromptBack, screen::PromptText));
  EXPECT_EQ(rig.Attr(13, 7), rig.AttrOf(screen::PromptBack, screen::PromptText));  // cleared in it
  EXPECT_EQ(rig.Attr(13, 13), rig.AttrOf(screen::DeskBack, screen::PromptBack));
  EXPECT_EQ(rig.Back(1, 25), rig.BackOf(screen::DeskBack));
}

TEST(ProgramFiles, EscapeInTheNameFieldWritesNothing) {
  FilesRig rig;
  rig.fileName = "*.pas";
  rig.device.Type("X.PAS").Press("Esc");
  EXPECT_EQ(rig.Save(kPascal), End::Returned);
  // The typed name is dropped with the dialog; the stored name changes when a save goes through.
  EXPECT_EQ(rig.fileName, "*.pas");
  EXPECT_TRUE(rig.tree.Names().empty());
}

TEST(ProgramFiles, TheOverwriteQuestion) {
  FilesRig rig;
  rig.tree.File("P.PAS", "OLD\r\n");
  rig.SaveAs(kPascal, "P.PAS");
  EXPECT_EQ(rig.Text(27, 15, 27), "Файл  P.PAS  уже существует");
  EXPECT_EQ(rig.Text(36, 17, 12), "Переписать ?");
  EXPECT_EQ(rig.Text(35, 20, 13), " Да      Нет ");
  // Column 43 belongs to "Нет" and column 35 to "Да". The highlight starts on "Нет", so a hasty
  // Enter does not overwrite the file.
  EXPECT_EQ(rig.Attr(43, 20), rig.AttrOf(screen::DeskBack, screen::BoxBack));
  EXPECT_EQ(rig.Attr(35, 20), rig.AttrOf(screen::BoxBack, screen::BoxText));

  FilesRig no;  // "Нет": the dialog again, offering the name typed
  no.tree.File("P.PAS", "OLD\r\n");
  no.pascal.Line(1) = "NEW";
  // The first Enter accepts the name, the second takes the highlighted "Нет".
  no.device.Type("P.PAS").Press("Enter").Press("Enter");
  EXPECT_EQ(no.Save(kPascal), End::ScriptEnded);
  EXPECT_EQ(no.Text(13, 13, 6), "P.PAS░");
  EXPECT_EQ(no.tree.Read("P.PAS"), "OLD\r\n");

  FilesRig yes;
  yes.tree.File("P.PAS", "OLD\r\n");
  yes.pascal.Line(1) = "NEW";
  // Left moves from "Нет" to "Да" before the last Enter confirms.
  yes.device.Type("P.PAS").Press("Enter").Press("Left").Press("Enter");
  EXPECT_EQ(yes.Save(kPascal), End::Returned);
  EXPECT_EQ(yes.tree.Read("P.PAS"), "NEW\r\n");
}

TEST(ProgramFiles, AMaskOrAFailedWriteIsAWriteError) {
  // Two masks, a path through a plain file, an empty name and a directory: none of them can be
  // written as a file.
  for (std::string name : {"*.pas", "P?.PAS", "NODIR/P.PAS", "", "DIR"}) {
    MemoryRig rig;
    rig.memory.File("NODIR", "a file, not a directory");
    rig.memory.Dir("DIR");
    rig.fileName = name;
    rig.device.Press("End").Press("Enter");
    EXPECT_EQ(rig.Save(kPascal), End::ScriptEnded) << name;
    EXPECT_EQ(rig.Text(32, 16, 14), "Ошибка записи!") << name;
    // The folder holds just what the test put there, so the refused name has left no new entry.
    EXPECT_EQ(rig.memory.Names("/A"), (std::vector<std::string>{"DIR", "NODIR"})) << name;

    MemoryRig again;  // after Enter: the dialog again with the name
    again.fileName = name;
    again.device.Press("End").Press("Enter").Press("Enter").Press("Esc");
    EXPECT_EQ(again.Save(kPascal), End::Returned) << name;
    EXPECT_EQ(again.fileName, name);
  }
}

// The disk refuses the write of an existing file after "Да": the message,
// and the file as it was.
TEST(ProgramFiles, AWriteTheDiskRefusesKeepsTheOldFile) {
  for (FileFault fault : {FileFault::DiskFull, FileFault::PermissionDenied, FileFault::FileTooLarge,
                          FileFault::NotFound}) {
    MemoryRig rig;
    rig.pascal.Line(1) = "NEW";
    rig.device.Type("P.PAS").Press("Enter").Press("Left").Press("Enter");  // the name, "Да"
    // Only the write fails. The file is still found to exist, so the overwrite question comes
    // first and uses up the Left and the Enter.
    rig.FailingFile(FileCall::WriteLines, fault, "OLD\r\n");
    EXPECT_EQ(rig.Save(kPascal), End::ScriptEnded);
    EXPECT_EQ(rig.Text(32, 16, 14), "Ошибка записи!");
    // A failed write must not cut the old file short or empty it.
    EXPECT_EQ(rig.memory.Content("P.PAS"), "OLD\r\n");
  }
}

TEST(ProgramFiles, SavingBeforeAnythingWritesAnEmptyJmkFile) {
  FilesRig rig;
  rig.SaveAs(kYamk, "E.JMK");
  // With no cells to save the file is still created, with nothing in it.
  EXPECT_TRUE(rig.tree.Exists("E.JMK"));
  EXPECT_EQ(rig.tree.Read("E.JMK"), "");
}

TEST(ProgramFiles, NamesWithBlanksAndCyrillicLetters) {
  FilesRig rig;
  rig.tree.File("моя программа.pas", "BEGIN\r\n");
  rig.Load(kPascal);
  // The stored name is in the code page so that the screen can show it, while the name on the disk
  // is UTF-8.
  EXPECT_EQ(rig.fileName, Cp866(rig.tree.Path("моя программа.pas")));
  EXPECT_EQ(rig.pascal.Line(1), "BEGIN");
  rig.pascal.Line(1) = "END.";
  rig.device.Press("Enter").Press("Left").Press("Enter");  // keep the name, "Да"
  EXPECT_EQ(rig.Save(kPascal), End::Returned);
  EXPECT_EQ(rig.tree.Read("моя программа.pas"), "END.\r\n");
}

TEST(ProgramFiles, AFileWhoseNameTheCodePageCannotShowLoadsAllTheSame) {
  // "і" and the euro sign are not in the code page, "\xFF" is no UTF-8, and
  // "?" or "*" may be part of a host's name.
  for (std::string name : {"річ.pas", "\xE2\x82\xAC.pas", "\xFF.pas", "what?.pas", "a*b.pas"}) {
    FilesRig rig;
    rig.tree.File(name, "BEGIN\r\n");
    // Returned and the silent bell show that the file is opened by its real name. The displayed
    // one, with its substitutes, would not lead to it.
    EXPECT_EQ(rig.Load(kPascal), End::Returned) << name;
    EXPECT_EQ(rig.pascal.Line(1), "BEGIN") << name;
    EXPECT_EQ(rig.device.Bells(), 0) << name;
    EXPECT_EQ(rig.fileName, platform::DisplayName(rig.tree.Path(name))) << name;
  }
}

// Saving under the offered name writes the very file that was loaded, though
// its name shows "?" for characters the code page lacks.
TEST(ProgramFiles, SavingALoadedFileUnderItsOfferedNameWritesThatFile) {
  for (std::string name : {"café.jmk", "річ.jmk", "what?.jmk"}) {
    FilesRig rig;
    rig.tree.File(name, "");
    EXPECT_EQ(rig.Load(kYamk), End::Returned) << name;
    SetCell(rig.machine.memory[0], 0x77000000, true);
    // One cell is saved, and its word 77000000 makes the line begin with a 7.
    rig.machine.nextFreeCell = 2;
    rig.device.Press("Enter").Press("Left").Press("Enter");  // the offered name, "Да"
    EXPECT_EQ(rig.Save(kYamk), End::Returned) << name;
    // A second name in the folder would mean that the save had created a file under the displayed
    // name.
    EXPECT_EQ(rig.tree.Names().size(), 1u) << name;
    EXPECT_EQ(rig.tree.Read(name).substr(0, 3), "7  ") << name;
  }
}

// After a load the offered name is a full path: the field shows a part of it
// with the cursor in it, the dialog stays whole, and the overwrite question
// names the file at column 20, inside its box.
TEST(ProgramFiles, ALongOfferedNameStaysInsideTheBoxes) {
  const std::string folder = "a_folder_with_a_rather_long_name_indeed";
  // Each rig has its own temporary root, so the folder, the file and the full path are made anew
  // for each of the three.
  auto longName = [&](FilesRig& rig) {
    rig.tree.Dir(folder);
    rig.tree.File(folder + "/program.pas", "OLD\r\n");
    rig.fileName = rig.tree.Path(folder + "/program.pas");
    return rig.fileName;
  };
  FilesRig start;
  const std::string name = longName(start);
  // The path must be longer than the 56 columns of the field, or nothing below would have to be
  // cut.
  ASSERT_GT(name.size(), 60u);
  EXPECT_EQ(start.Save(kPascal), End::ScriptEnded);
  // Before any key the field shows the first 56 characters, and the row below stays blank because
  // the name does not wrap.
  EXPECT_EQ(start.Row(13), Padded("           │" + name.substr(0, 56) + "║ ██"));
  EXPECT_EQ(start.Row(14), Padded("           │" + std::string(56, ' ') + "║ ██"));

  FilesRig atEnd;
  const std::string endName = longName(atEnd);
  atEnd.device.Press("End");
  EXPECT_EQ(atEnd.Save(kPascal), End::ScriptEnded);
  // End scrolls the field so that the last 56 characters are in view.
  EXPECT_EQ(atEnd.Row(13), Padded("           │" + endName.substr(endName.size() - 56) + "║ ██"));
  EXPECT_EQ(atEnd.con.Screen().cursorX, 68);  // on the last character, in the field

  FilesRig asked;
  const std::string askedName = longName(asked);
  asked.device.Press("Enter");
  EXPECT_EQ(asked.Save(kPascal), End::ScriptEnded);
  // The question shortens the path to its first ten and last ten characters with three dots
  // between them, 23 in all.
  const std::string shown =
      askedName.substr(0, 10) + "..." + askedName.substr(askedName.size() - 10);
  // The row adds up to 64 columns, 9 to 72: border 1, blanks 17, "Файл  " 6, name 23, "  уже
  // существует" 16, border 1. The borders are read from the row above, so a shifted edge would
  // show.
  EXPECT_EQ(asked.Text(9, 15, 64), asked.Text(9, 14, 1) + std::string(17, ' ') + "Файл  " + shown +
                                       "  уже существует" + asked.Text(72, 14, 1));
}

TEST(ProgramFiles, APathOfAnyLengthIsSavedWhereItNames) {
  FilesRig rig;
  std::string dirs =
      std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');
  rig.tree.Dir(dirs);
  rig.fileName = rig.tree.Path(dirs + "/P.PAS");
  // The path is longer than the 255 characters a program line may have, so a name cut at that
  // length would miss the folder.
  ASSERT_GT(rig.fileName.size(), 300u);
  rig.pascal.Line(1) = "X";
  rig.device.Press("Enter");  // the offered name as it is
  EXPECT_EQ(rig.Save(kPascal), End::Returned);
  EXPECT_EQ(rig.tree.Read(dirs + "/P.PAS"), "X\r\n");
}

TEST(ProgramFiles, BinaryGarbageGivesTheMessagesAndAtMost64Cells) {
  std::string garbage;
  // The bytes follow a fixed formula, so each run gets the same file. The largest sum, 199999 *
  // 7919 + 66666 = 1583858747, still fits a 32-bit int.
  for (int i = 0; i < 200000; ++i) garbage += static_cast<char>((i * 7919 + i / 3) % 256);
  FilesRig rig;
  rig.tree.File("BIN", garbage);
  // With the Enter that Load adds there are 65: one picks the file, and 64 are left for the boxes
  // of bad lines.
  rig.device.Press("Enter", 64);  // one Enter per bad line at most
  rig.Load(kYamk);
  EXPECT_LE(rig.machine.programLength, 64);
  for (const core::Cell& cell : rig.machine.memory) {
    // Whether a line was taken or refused, no cell may end up with a digit above 15.
    for (uint16_t digit : core::DigitsOfCell(cell)) EXPECT_LE(digit, 15);
  }
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// A program handed over whole (a link's) into "/A/P.PAS" for Pascal.
struct TakeRig : MemoryRig {
  // Keys for the question or the message must be queued before the call, as for Save.
  End Take(std::vector<std::string> lines) {
    stores.mainChoice = kPascal;
    return Run([&] { TakeProgramFile(ui, stores, files, "/A/P.PAS", lines); });
  }
};

TEST(TakeProgramFile, WrittenAndLoadedAsked) {
  TakeRig fresh;  // no file of that name: written, loaded, named
  EXPECT_EQ(fresh.Take({"BEGIN", "END."}), End::Returned);
  EXPECT_EQ(fresh.memory.Content("P.PAS"), "BEGIN\r\nEND.\r\n");
  EXPECT_EQ(fresh.pascal.count, 2);
  EXPECT_EQ(fresh.pascal.Line(2), "END.");
  EXPECT_EQ(fresh.fileName, "/A/P.PAS");

  TakeRig same;  // the same file there already: nothing to ask
  same.memory.File("P.PAS", "BEGIN\r\nEND.\r\n");
  // No key is queued here, so Returned proves that nothing was asked.
  EXPECT_EQ(same.Take({"BEGIN", "END."}), End::Returned);
  EXPECT_EQ(same.fileName, "/A/P.PAS");

  TakeRig asked;  // another file of that name: the question of a save
  asked.memory.File("P.PAS", "OLD\r\n");
  EXPECT_EQ(asked.Take({"NEW"}), End::ScriptEnded);
  EXPECT_EQ(asked.Text(27, 15, 30), "Файл  /A/P.PAS  уже существует");
  EXPECT_EQ(asked.Text(36, 17, 12), "Переписать ?");

  TakeRig no;  // "Нет": the file stays, the program is loaded all the same, unnamed
  no.memory.File("P.PAS", "OLD\r\n");
  no.device.Press("Enter");
  EXPECT_EQ(no.Take({"NEW"}), End::Returned);
  EXPECT_EQ(no.memory.Content("P.PAS"), "OLD\r\n");
  EXPECT_EQ(no.pascal.Line(1), "NEW");
  // The mask comes back because the program in the store is not the one in P.PAS; keeping that
  // name would offer the other file at the next save.
  EXPECT_EQ(no.fileName, "*.pas");

  TakeRig yes;
  yes.memory.File("P.PAS", "OLD\r\n");
  yes.device.Press("Left").Press("Enter");
  EXPECT_EQ(yes.Take({"NEW"}), End::Returned);
  EXPECT_EQ(yes.memory.Content("P.PAS"), "NEW\r\n");
  EXPECT_EQ(yes.fileName, "/A/P.PAS");
}

TEST(TakeProgramFile, AFailedWriteSaysSoAndStillLoads) {
  TakeRig rig;
  rig.memory.Fail(FileCall::WriteLines, "P.PAS", FileFault::DiskFull);
  // This Enter closes the error message, after which the load still takes place.
  rig.device.Press("Enter");
  EXPECT_EQ(rig.Take({"NEW"}), End::Returned);
  // The failed write leaves no file behind, not even an empty one, and so the program stays
  // without a name.
  EXPECT_EQ(rig.memory.Content("P.PAS"), std::nullopt);
  EXPECT_EQ(rig.pascal.Line(1), "NEW");
  EXPECT_EQ(rig.fileName, "*.pas");

  // The same failure without a key stops at the message, so that its text can be read.
  TakeRig shown;
  shown.memory.Fail(FileCall::WriteLines, "P.PAS", FileFault::DiskFull);
  EXPECT_EQ(shown.Take({"NEW"}), End::ScriptEnded);
  EXPECT_EQ(shown.Text(32, 16, 14), "Ошибка записи!");
}

}  // namespace
}  // namespace shell
