/*
 * Parses the command line with CLI11 into one of four outcomes: help, the version line, the rate
 * subcommand or the interactive program. It returns the exit status. run_command_line registers
 * the program options and the rate subcommand, whose options fill a RateRequest, and then parses.
 * Help requests, stray arguments and other parse errors are caught and turned into help output or
 * a two-line complaint on err. Rating and the interactive program run through the ProgramCommands
 * callbacks, and their return value becomes the exit status.
 */
#include "shell/command_line.h"

#include <CLI/CLI.hpp>
#include <map>
#include <ostream>
#include <string_view>
#include <vector>

#include "shell/version.h"

namespace brantwood {
namespace {

constexpr const char* program_name = "brantwood";

constexpr const char* description =
    "The Brantwood Handicapper rates thoroughbred horses from the figures of the\n"
    "racing form, one horse at a time, on a full-screen 80x25 terminal display.\n";

constexpr const char* help_footer =
    R"(With no arguments it starts the full-screen program in the terminal, which
must have at least 80 columns and 24 lines. "brantwood rate FILE..." rates the
horses of race files (CSV) with no terminal; "brantwood rate --help" tells how.

Keys:
  Menu       Up, Down and Enter, or a digit from 1 to 5
  Forms      type over a field; Enter, Down and Up move between fields;
             Left, Right, Backspace, Home, End, Ins and Del edit inside one;
             Esc finishes the form
  Questions  Y or N

Files, in the current directory:
  cap.cfg          the monitor type, C (colour) or M (monochrome)
  order-sheet.txt  order sheets, appended to when no printer is set up for lp

Exit status:
  0      quit from the menu, or help or version shown
  1      an error stopped the program or its start (reported on standard error)
  2      the command line was not understood (or, for rate, a file could not
         be read)
  128+N  signal N ended the program (130 after Ctrl-C)

See brantwood(1) for the whole manual.)";

// The options of the program itself. A value after a flag ("--version=no") is refused
// rather than read as turning the flag off.
void add_program_options(CLI::App& app, bool& show_version) {
  // disable_flag_override makes "--help=x" a parse error instead of a value.
  app.set_help_flag("-h,--help", "Print this help and exit")->disable_flag_override();
  app.add_flag("--version", show_version, "Print the program's name and version and exit")
      ->disable_flag_override();
  app.footer(help_footer);
}

constexpr const char* rate_description = "Rate the horses of race files, each race ranked";

constexpr const char* rate_footer =
    R"(Race files are CSV, a header row naming the columns: horse_name,
last_distance_code, ..., class_move, and an optional race column that groups
rows into races. A FILE of - is standard input. Every row meets the checks of
a horse typed into the entry form: a refused row is reported on standard error
as FILE:LINE: COLUMN: MESSAGE and left out; a row the review would question
is rated, with FILE:LINE: warning: MESSAGE. A missing column takes the form's
default; an unknown column is an error.

Output: an aligned table, with bars when standard output is a terminal;
--format csv writes the input's columns with rating_with_speed,
rating_without_speed and rank; --format json one array of races.

Exit status:
  0  every row was rated
  1  a row was refused
  2  the command line was not understood, a file could not be read, or
     standard output could not be written)";

// The rate subcommand and its options, read into the request.
CLI::App* add_rate_command(CLI::App& app, RateRequest& request) {
  CLI::App* rate = app.add_subcommand("rate", rate_description);
  rate->set_help_flag("-h,--help", "Print this help and exit")->disable_flag_override();
  // CheckedTransformer maps each word to its enum value, ignoring case, and turns any other word
  // into a parse error. Without --format, the value RateRequest starts with is kept.
  rate->add_option("--format", request.format, "How the races are written")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, RateFormat>{
              {"table", RateFormat::table}, {"csv", RateFormat::csv}, {"json", RateFormat::json}},
          CLI::ignore_case))
      ->option_text("table|csv|json");
  rate->add_option("--by", request.order, "The rating that ranks each race")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, RankOrder>{{"with-speed", RankOrder::with_speed},
                                           {"without-speed", RankOrder::without_speed}},
          CLI::ignore_case))
      ->option_text("with-speed|without-speed");
  // required() makes "brantwood rate" with no FILE a parse error, reported through
  // report_usage_error.
  rate->add_option("FILE", request.files, "Race files to rate; - is standard input")->required();
  rate->footer(rate_footer);
  return rate;
}

// "brantwood" followed by the subcommands the user named, as the user would type them.
std::string command_path(const CLI::App& app) {
  // Recursing into each chosen subcommand builds the command path. After "brantwood rate --bogus",
  // for example, the hint names "brantwood rate --help".
  std::string path = app.get_name();
  for (const CLI::App* subcommand : app.get_subcommands()) {
    path += ' ' + command_path(*subcommand);
  }
  return path;
}

// One line naming an argument nobody asked for; an option is told from a stray word by its
// leading dash (a lone "-" is a word, as it usually means standard input).
std::string unexpected_argument(std::string_view argument) {
  // "--x" and "-q" count as options, while "-" and "foo" count as words.
  const bool option = argument.size() > 1 && argument.front() == '-';
  return std::string(option ? "unknown option '" : "unexpected argument '")
      .append(argument)
      .append("'");
}

// The first line of a parser complaint: what the user wrote wrong.
std::string first_line_of(std::string_view message) {
  // Without a newline, find returns npos and substr keeps the whole message.
  return std::string(message.substr(0, message.find('\n')));
}

int report_usage_error(const std::string& complaint, const CLI::App& app, std::ostream& err) {
  // Writes two lines, for example "brantwood: unknown option '--x'" and then "Try 'brantwood
  // --help'.".
  err << program_name << ": " << complaint << '\n' << "Try '" << command_path(app) << " --help'.\n";
  err.flush();
  return usage_exit_status;
}

// Help and version texts count only if they reach their reader.
int finish_output(std::ostream& out, std::ostream& err) {
  // Flushing first lets a failed write show in the stream state before it is tested.
  out.flush();
  if (!out) {
    err << program_name << ": standard output cannot be written\n";
    err.flush();
    return output_failed_exit_status;
  }
  return 0;
}

}  // namespace

std::string version_line() { return std::string(program_name) + ' ' + program_version; }

int run_command_line(std::span<const char* const> argv, const ProgramCommands& commands,
                     std::ostream& out, std::ostream& err) {
  CLI::App app{description, program_name};
  bool show_version = false;
  add_program_options(app, show_version);
  RateRequest rate_request;
  // rate points into app, which owns the subcommand, so it is valid only while app lives.
  // rate_request is filled in during parse.
  const CLI::App* rate = add_rate_command(app, rate_request);

  try {
    // CLI11 reports help requests, stray arguments and bad values by throwing. The catches below
    // put CallForHelp and ExtrasError before ParseError, their base class.
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return finish_output(out, err);
  } catch (const CLI::ExtrasError&) {
    // CLI11 lists every stray argument, last first; the user fixes the first one first.
    const std::vector<std::string> extras = app.remaining(true);
    // When no stray argument is recorded, a generic complaint is used.
    return report_usage_error(
        extras.empty() ? std::string("unexpected arguments") : unexpected_argument(extras.front()),
        app, err);
  } catch (const CLI::ParseError& error) {
    return report_usage_error(first_line_of(error.what()), app, err);
  }

  // --version is checked before rate, so "brantwood --version rate x.csv" only prints the version.
  if (show_version) {
    out << version_line() << '\n';
    return finish_output(out, err);
  }
  if (rate->parsed()) {
    return commands.rate(rate_request);
  }
  // With neither --version nor rate, the full-screen program runs and its result becomes the exit
  // status.
  return commands.interactive();
}

}  // namespace brantwood
