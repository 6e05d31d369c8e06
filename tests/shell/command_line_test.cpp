/*
 * Tests run_command_line, which reads argv and then starts the interactive program, passes a
 * RateRequest to the rate command, prints help or the version, or reports a usage error. The run
 * helper replaces both commands with lambdas that record each call and return their own statuses.
 * Each test can then see which command ran, with what request, and whether its status came back
 * unchanged. Standard output and standard error are captured in string streams, so their exact
 * text can be compared.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace brantwood::testing {
namespace {

// The interactive program's and the rate command's statuses, to see them passed through.
constexpr int interactive_status = 7;
// The two statuses differ from each other and from 0, so a status passed through cannot be taken
// for one the parser produced itself.
constexpr int rate_status = 5;

struct CommandLineRun {
  // Stays -1 unless run_command_line returned.
  int status = -1;
  std::string out;
  std::string err;
  int interactive_starts = 0;
  std::vector<RateRequest> rate_requests;
};

// Runs the command line "brantwood ARGUMENTS..." with an interactive program that only
// counts its starts.
CommandLineRun run(const std::vector<std::string>& arguments) {
  // argv[0] is the program name. The other pointers point into the caller's strings, which outlive
  // the call because arguments is a reference to them.
  std::vector<const char*> argv{"brantwood"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  CommandLineRun result;
  // Both lambdas capture result by reference and are only called during run_command_line, while
  // result still exists.
  const ProgramCommands commands{.interactive =
                                     [&result] {
                                       ++result.interactive_starts;
                                       return interactive_status;
                                     },
                                 .rate =
                                     [&result](const RateRequest& request) {
                                       result.rate_requests.push_back(request);
                                       return rate_status;
                                     }};
  std::ostringstream out;
  std::ostringstream err;
  // The lambdas fill interactive_starts and rate_requests during this call, before status is
  // stored.
  result.status = run_command_line(argv, commands, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// Brackets each argument so that an empty one stays visible in a failure message, e.g. {"", "x"}
// gives " [] [x]".
std::string joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    text += " [" + argument + "]";
  }
  return text;
}

TEST(CommandLine, WithoutArgumentsStartsTheInteractiveProgramAndReturnsItsStatus) {
  const CommandLineRun result = run({});
  EXPECT_EQ(result.interactive_starts, 1);
  EXPECT_EQ(result.status, interactive_status);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

TEST(CommandLine, HelpTellsWhatTheProgramIsItsKeysFilesAndExitStatuses) {
  // The long and the short spelling must give the same help.
  for (const char* flag : {"--help", "-h"}) {
    const CommandLineRun result = run({flag});
    EXPECT_EQ(result.status, 0) << flag;
    EXPECT_EQ(result.interactive_starts, 0) << flag;
    EXPECT_EQ(result.err, "") << flag;
    // Only these fragments are required, so the wording around them may change freely.
    for (const char* part :
         {"The Brantwood Handicapper rates thoroughbred horses", "Usage: brantwood", "--version",
          "Keys:", "Esc finishes the form", "cap.cfg", "order-sheet.txt",
          "Exit status:", "2      the command line was not understood", "128+N"}) {
      EXPECT_NE(result.out.find(part), std::string::npos) << flag << " lacks " << part;
    }
  }
}

TEST(CommandLine, HelpFitsAnEightyColumnTerminal) {
  std::istringstream lines(run({"--help"}).out);
  std::string line;
  // Every line of the help must fit in 80 columns.
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 80U) << line;
  }
}

TEST(CommandLine, VersionPrintsTheProgramNameAndVersionOnOneLine) {
  const CommandLineRun result = run({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.interactive_starts, 0);
  EXPECT_EQ(result.out, version_line() + "\n");
  // The version line is the program name, a space, and three numbers separated by dots.
  EXPECT_TRUE(std::regex_match(version_line(), std::regex(R"(brantwood \d+\.\d+\.\d+)")))
      << version_line();
  EXPECT_EQ(result.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsNamedOnStandardErrorWithStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    const char* complaint;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--hel"}, "unknown option '--hel'"},  // no guessing at abbreviations
      {{"race.csv"}, "unexpected argument 'race.csv'"},
      {{"-"}, "unexpected argument '-'"},  // standard input means nothing here
      {{""}, "unexpected argument ''"},
      {{"first", "--second"}, "unexpected argument 'first'"},   // the first stray one is named
      {{"--version", "extra"}, "unexpected argument 'extra'"},  // no version with a stray word
  };
  // Every case must be a usage error. Nothing is written to standard output, and the complaint is
  // followed by a pointer to --help.
  for (const auto& c : cases) {
    const CommandLineRun result = run(c.arguments);
    EXPECT_EQ(result.status, usage_exit_status) << joined(c.arguments);
    EXPECT_EQ(result.interactive_starts, 0) << joined(c.arguments);
    EXPECT_EQ(result.out, "") << joined(c.arguments);
    EXPECT_EQ(result.err, "brantwood: " + std::string(c.complaint) + "\nTry 'brantwood --help'.\n")
        << joined(c.arguments);
  }
}

TEST(CommandLine, AValueGivenToAFlagIsAnErrorRatherThanTurningItOff) {
  for (const char* argument : {"--version=no", "--help=0"}) {
    const CommandLineRun result = run({argument});
    EXPECT_EQ(result.status, usage_exit_status) << argument;
    EXPECT_EQ(result.interactive_starts, 0) << argument;
    EXPECT_EQ(result.out, "") << argument;
    // Takes the flag's name between "--" and "=". For "--version=no", find('=') is 9, so substr(2,
    // 7) gives "version", and the error line must mention it.
    const std::string flag_name =
        std::string(argument).substr(2, std::string(argument).find('=') - 2);
    EXPECT_TRUE(std::regex_match(result.err, std::regex("brantwood: [^\n]*" + flag_name +
                                                        "[^\n]*\nTry 'brantwood --help'\\.\n")))
        << result.err;
  }
}

TEST(CommandLine, TextThatCannotBeWrittenEndsWithAnErrorStatus) {
  for (const char* flag : {"--help", "--version"}) {
    // An ostream built on a null buffer has badbit set, so every write to it fails. The parser
    // must notice this and return output_failed_exit_status instead of 0.
    std::ostream closed_output(nullptr);  // like a standard output that refuses every write
    std::ostringstream err;
    const std::vector<const char*> argv{"brantwood", flag};
    // rate is left empty because neither flag reaches it.
    const ProgramCommands commands{.interactive = [] { return interactive_status; }, .rate = {}};
    EXPECT_EQ(run_command_line(argv, commands, closed_output, err), output_failed_exit_status)
        << flag;
    EXPECT_EQ(err.str(), "brantwood: standard output cannot be written\n") << flag;
  }
}

// Options may come before or after the files, with their value either separate or after '='. When
// not given, the format is table and the order is with_speed. "-" is kept as a file name, in the
// order given.
TEST(CommandLine, RateReadsItsFormatOrderAndFiles) {
  const struct {
    std::vector<std::string> arguments;
    RateFormat format;
    RankOrder order;
    std::vector<std::string> files;
  } cases[] = {
      {{"rate", "a.csv"}, RateFormat::table, RankOrder::with_speed, {"a.csv"}},
      {{"rate", "--format", "csv", "-", "b.csv"},
       RateFormat::csv,
       RankOrder::with_speed,
       {"-", "b.csv"}},
      {{"rate", "--format=json", "--by", "without-speed", "a.csv"},
       RateFormat::json,
       RankOrder::without_speed,
       {"a.csv"}},
      {{"rate", "a.csv", "--by=with-speed", "--format", "table"},
       RateFormat::table,
       RankOrder::with_speed,
       {"a.csv"}},
  };
  for (const auto& c : cases) {
    const CommandLineRun result = run(c.arguments);
    EXPECT_EQ(result.status, rate_status) << joined(c.arguments);
    EXPECT_EQ(result.interactive_starts, 0) << joined(c.arguments);
    // Exactly one request must be made, and the later checks read it.
    ASSERT_EQ(result.rate_requests.size(), 1U) << joined(c.arguments);
    const RateRequest& request = result.rate_requests[0];
    EXPECT_EQ(request.format, c.format) << joined(c.arguments);
    EXPECT_EQ(request.order, c.order) << joined(c.arguments);
    EXPECT_EQ(request.files, c.files) << joined(c.arguments);
  }
}

// A bad rate command points at the rate command's own help, not at the program's.
TEST(CommandLine, ABadRateCommandIsAUsageErrorThatPointsAtItsHelp) {
  const struct {
    std::vector<std::string> arguments;
    const char* complaint;  // the start of the first line
  } cases[] = {
      {{"rate"}, "brantwood: FILE is required"},
      {{"rate", "--format", "xml", "a.csv"}, "brantwood: --format: Check xml value in {"},
      {{"rate", "--by", "speed", "a.csv"}, "brantwood: --by: Check speed value in {"},
      {{"rate", "--bogus", "a.csv"}, "brantwood: unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    const CommandLineRun result = run(c.arguments);
    EXPECT_EQ(result.status, usage_exit_status) << joined(c.arguments);
    EXPECT_TRUE(result.rate_requests.empty()) << joined(c.arguments);
    EXPECT_EQ(result.out, "") << joined(c.arguments);
    // rfind with a start of 0 can only match at index 0, so this checks that err begins with the
    // complaint.
    EXPECT_EQ(result.err.rfind(c.complaint, 0), 0U) << result.err;
    EXPECT_TRUE(result.err.ends_with("\nTry 'brantwood rate --help'.\n")) << result.err;
  }
}

TEST(CommandLine, RateHelpShowsItsUsageAndTheProgramsHelpMentionsIt) {
  // Rate help succeeds without making a request.
  const CommandLineRun rate_help = run({"rate", "--help"});
  EXPECT_EQ(rate_help.status, 0);
  EXPECT_TRUE(rate_help.rate_requests.empty());
  for (const char* part :
       {"Usage: brantwood rate", "--format", "table|csv|json", "--by", "with-speed|without-speed",
        "FILE", "standard input", "as FILE:LINE: COLUMN: MESSAGE", "Exit status:"}) {
    EXPECT_NE(rate_help.out.find(part), std::string::npos) << "lacks " << part;
  }
  std::istringstream lines(rate_help.out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80U) << line;
  }
  // The program's own help must name the rate command's usage.
  EXPECT_NE(run({"--help"}).out.find("brantwood rate FILE..."), std::string::npos);
}

}  // namespace
}  // namespace brantwood::testing
