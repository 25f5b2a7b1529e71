// SPDX-License-Identifier: MIT
// Host paths as the browser walks them: "/" between the parts, a drive root
// such as "/" or "/media/stick" lists the root of its drive.
#pragma once

#include <string>
#include <string_view>

namespace browser {

// "/a/b" gives "/a"; "/a" gives "/".
std::string ParentPath(std::string_view path);

// "/a" and "x" give "/a/x"; "/" and "x" give "/x".
std::string JoinPath(std::string_view path, std::string_view name);

// True when `path` is `root` or lies below it.
bool IsWithin(std::string_view path, std::string_view root);

}  // namespace browser
