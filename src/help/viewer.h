// SPDX-License-Identifier: MIT
// The help viewer: a framed full-screen page titled " Помощь ", a legend on
// the bottom frame line, and PageUp, PageDown and ESC to move through a topic.
#pragma once

#include "help/page.h"
#include "screen/ui.h"

namespace help {

// The kind of a page fixes its legend and the keys it accepts.
enum class PageLegend {
  Middle = 1,  // PageUp, PageDown, ESC
  First = 2,   // PageDown, ESC
  Last = 3,    // PageUp, ESC
  Only = 4,    // ESC
};

// What a key on a page asks for.
enum class HelpMove { Previous = 1, Next = 2, Leave = 3 };

// The kind of page number page (from 1) of a topic of pages pages.
PageLegend LegendOfPage(int page, int pages);

// The legend text (UTF-8) written on the bottom frame line.
std::string_view LegendText(PageLegend kind);

// Clears the whole screen in the current colours, draws the double frame,
// the title and the legend, and leaves the text area (columns 3..79, rows
// 2..23) as the current window.
void HelpFrame(screen::Ui& ui, PageLegend kind);

// Discards the keys typed ahead, then waits for a key the page accepts.
// Only the extended PageUp and PageDown turn pages; typed characters never do.
HelpMove HelpKeys(screen::Ui& ui, PageLegend kind);

// Writes the lines one below the other from the top-left corner of the
// current window; the last one without a line break, so nothing scrolls.
void WritePage(platform::Console& con, Page page);

// Shows the topic from its first page until ESC.
void ShowTopic(screen::Ui& ui, Topic topic);

}  // namespace help
