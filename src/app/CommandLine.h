// The program's command line: cellwick [--help | --version | FILE].
#pragma once

#include <string>
#include <vector>

// The program's name and version, as --version prints them.
constexpr const char* kProgramName = "Cellwick";
constexpr const char* kProgramVersion = "1.00";

struct CCommandLine
{
    enum class EAction
    {
        Run,   // start the program, opening m_strFile if there is one
        Print, // print m_strOutput on standard output and end (help, version)
        Fail,  // print m_strOutput on standard error and end with a failure
    };
    EAction m_eAction = EAction::Run;
    // Run: the puzzle file to open, as an absolute path of the system's bytes; or empty.
    std::string m_strFile;
    std::string m_strOutput; // Print and Fail: the text to print, ending in a line break
};

// Reads the program's arguments as the system gave them (the first is the program itself). The
// file's name is kept as its bytes, so that one that is not UTF-8 opens. Needs an application
// object.
CCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
