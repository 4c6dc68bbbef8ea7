// The program's command line: cellwick [--help | --version | FILE].
#pragma once

#include <QStringList>

#include <string>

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
    std::string m_strFile;   // Run: the puzzle file to open, as an absolute path; or empty
    std::string m_strOutput; // Print and Fail: the text to print, ending in a line break
};

// Reads the program's arguments (the first is the program itself). Needs an application
// object, whose first argument names the program in the usage text.
CCommandLine ParseCommandLine(const QStringList& arguments);
