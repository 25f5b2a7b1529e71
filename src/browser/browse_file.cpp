// SPDX-License-Identifier: MIT
#include "browser/browse_file.h"

#include <vector>

#include "browser/browser_screen.h"
#include "browser/drives.h"
#include "browser/list_page.h"
#include "browser/listing.h"
#include "browser/paths.h"
#include "platform/cp866.h"
#include "screen/boxes.h"

namespace browser {
namespace {

using platform::literals::operator""_cp;
using platform::DisplayName;

class Browser {
 public:
  Browser(screen::Ui& ui, platform::HostFiles& files) : ui_(ui), files_(files) {}

  bool Run(std::string& fileName, std::string& hostPath) {
    DrawBrowserFrame(ui_);
    drives_ = ProbeDrives(files_);
    path_ = files_.CurrentDirectory();
    drive_ = DriveOfPath(drives_, path_);
    if (!ReadListing(files_, path_, AtDriveRoot(path_), entries_)) entries_.clear();
    ShowListing();
    return ListLoop(fileName, hostPath);
  }

 private:
  // Key codes are tested alone: a plain character with an extended key's code acts as that key.
  uint8_t ReadCode() {
    uint8_t code = ui_.keys.ReadKey();
    return code == 0 ? ui_.keys.ReadKey() : code;
  }

  // The current drive is the one whose root is the longest beginning of the path.
  bool AtDriveRoot(const std::string& path) const {
    return path == drives_.roots[DriveOfPath(drives_, path) - 1];
  }

  const DirEntry* CurrentEntry() const {
    return page_.current > 0 ? &entries_[page_.current - 1] : nullptr;
  }

  // The path, "/" and the current entry's name.
  void ShowPathLine() {
    const DirEntry* entry = CurrentEntry();
    DrawPathLine(ui_, DisplayName(JoinPath(path_, entry ? entry->hostName : "")));
  }

  void ShowListing() {
    page_ = FirstPage(static_cast<int>(entries_.size()));
    DrawBrowserFrame(ui_);
    DrawDriveLine(ui_, drives_, drive_, 0);
    DrawPage(ui_, entries_, page_);
    ShowPathLine();
    PlaceListCursor(ui_, page_);
  }

  // Keys of the list: the moves, Enter, Tab and ESC.
  bool ListLoop(std::string& fileName, std::string& hostPath) {
    for (;;) {
      uint8_t code = ReadCode();
      if (code == platform::key::Esc) return false;
      if (code == platform::key::Enter) {
        if (EnterEntry(fileName, hostPath)) return true;
      } else if (code == platform::key::Tab) {
        if (!DrivePanel()) return false;
      } else {
        ShowMove(code);
      }
    }
  }

  void ShowMove(uint8_t code) {
    int oldRow = page_.Row();
    Move move = MoveInList(page_, code);
    if (move == Move::NotAMove) return;
    if (move == Move::Page) {
      DrawPage(ui_, entries_, page_);
    } else {
      DrawRow(ui_, entries_, page_, oldRow, false);
      DrawRow(ui_, entries_, page_, page_.Row(), page_.current > 0);
    }
    ShowPathLine();
    PlaceListCursor(ui_, page_);
  }

  // Enter on the current entry: a file is chosen, a directory entered.
  bool EnterEntry(std::string& fileName, std::string& hostPath) {
    const DirEntry* entry = CurrentEntry();
    if (entry == nullptr) return false;
    if (entry->kind == EntryKind::File) {
      hostPath = JoinPath(path_, entry->hostName);
      fileName = DisplayName(hostPath);
      return true;
    }
    std::string next =
        entry->kind == EntryKind::UpDir ? ParentPath(path_) : JoinPath(path_, entry->hostName);
    if (!GoTo(next)) {
      screen::MessageBox(ui_, "Каталог  "_cp + DisplayName(next) + "  недоступен"_cp);
      PlaceListCursor(ui_, page_);
    }
    return false;
  }

  // Lists `path` and makes it current; the listing stays as it was when the
  // directory cannot be listed.
  bool GoTo(const std::string& path) {
    std::vector<DirEntry> fresh;
    if (!ReadListing(files_, path, AtDriveRoot(path), fresh)) return false;
    path_ = path;
    drive_ = DriveOfPath(drives_, path_);
    entries_ = std::move(fresh);
    files_.SetCurrentDirectory(path_);
    ShowListing();
    return true;
  }

  // Tab: the drive letters get the cursor. False when the dialog ends (ESC).
  bool DrivePanel() {
    drives_ = ProbeDrives(files_);
    drive_ = DriveOfPath(drives_, path_);
    DrawPathLine(ui_, "");
    DrawPage(ui_, {}, ListPage{});
    int cursor = drive_;
    for (;;) {
      DrawDriveLine(ui_, drives_, drive_, cursor);
      uint8_t code = ReadCode();
      if (code == platform::key::Esc) return false;
      if (code == platform::key::Enter && ChooseDrive(cursor)) return true;
      if (code == platform::scan::Right && cursor < drives_.last) ++cursor;
      if (code == platform::scan::Left && cursor > 1) --cursor;
      if (code == platform::scan::Home) cursor = 1;
      if (code == platform::scan::End) cursor = drives_.last;
    }
  }

  // Enter in the drive panel: a drive whose root can be listed becomes
  // current and its root is shown.
  bool ChooseDrive(int drive) {
    DriveState& state = drives_.states[drive - 1];
    if (state == DriveState::Absent) return false;
    state = ProbeDrive(files_, drives_.roots[drive - 1]);
    if (state != DriveState::NotReady && GoTo(drives_.roots[drive - 1])) return true;
    state = DriveState::NotReady;
    screen::MessageBox(ui_, "Диск  "_cp + DriveLetter(drive) + ":  не активен"_cp);
    return false;
  }

  screen::Ui& ui_;
  platform::HostFiles& files_;
  Drives drives_;
  int drive_ = 1;
  std::string path_;
  std::vector<DirEntry> entries_;
  ListPage page_;
};

}  // namespace

bool BrowseFile(screen::Ui& ui, std::string& fileName, platform::HostFiles& files,
                std::string& hostPath) {
  Browser browser(ui, files);
  return browser.Run(fileName, hostPath);
}

}  // namespace browser
