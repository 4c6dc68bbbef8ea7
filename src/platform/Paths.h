// File paths as the system's bytes: the folder and the name in a path, an absolute path, and
// whether a path names a folder. A path here is never decoded: a name that is not UTF-8 stays as
// the system gave it (the Qt layer converts, in platform/qt/FilePath.h).
#pragma once

#include <string>

// The folder part of a path: "/a" for "/a/b.SUD", "/" for "/b.SUD", "." for "b.SUD".
std::string FolderOfPath(const std::string& strPath);

// The last part of a path: "b.SUD" for "/a/b.SUD" and for "b.SUD".
std::string NameOfPath(const std::string& strPath);

// strPath made absolute against the working folder and cleaned without following links: no
// empty or "." parts, each ".." taking away the part before it, no "/" at the end but the
// root's. Empty when the working folder cannot be found out.
std::string AbsolutePath(const std::string& strPath);

// Whether strPath names a folder (following links).
bool IsFolderPath(const std::string& strPath);

// Whether strPath itself is a symbolic link (not following it).
bool IsLinkPath(const std::string& strPath);
