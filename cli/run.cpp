/*
 * Runs a command inside a pseudo-terminal and types one-time-password answers into it.
 * RunRelayCommand parses the options, refuses to run nested or without a terminal on standard
 * input, starts a PtyRelay and hands it a ChallengeAnswerer as its hooks. The answerer feeds all
 * program output to a LiveChallengeWatch and keeps a snapshot of the challenge it saw
 * (SeenChallenge), plus the showing it last answered. Each tick either opens the askpass dialog or
 * rings the bell and sets the window title. The key press then asks for the pass phrase in cooked
 * mode, consults the seed book, computes the answer and types it only if nothing changed since the
 * snapshot.
 */
#include "cli/run.h"

#include "cli/arguments.h"
#include "cli/output.h"
#include "core/challenge.h"
#include "core/methods.h"
#include "core/otp.h"
#include "core/placeholders.h"
#include "core/response.h"
#include "book/seed_book.h"
#include "book/seed_book_file.h"
#include "book/seed_book_messages.h"
#include "core/wipe.h"
#include "terminal/live_challenge.h"
#include "terminal/passphrase_reader.h"
#include "terminal/pty_relay.h"
#include "terminal/question.h"
#include "terminal/translation.h"
#include "terminal/write_all.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// AskThroughDialog copies these entry pointers, minus SSH_ASKPASS_PROMPT, as the child's
// environment.
extern char** environ;

namespace {

using Clock = LiveChallengeWatch::Clock;

//: Keep the commands, options, keys and the layout: the words of the second part
//: start in column 25, no line is wider than 79 columns.
constexpr std::string_view kRunUsage =
    QT_TRANSLATE_NOOP("Terminal",
                      "Usage: quillet-cli run [options] [--] COMMAND [ARG...]\n"
                      "Runs COMMAND in a pseudo-terminal of its own and relays everything both ways.\n"
                      "When COMMAND asks for a one-time password, with a challenge such as\n"
                      "\"otp-md5 99 ke1234\" at the end of its output and its terminal's echo off,\n"
                      "Quillet rings the bell. Press Ctrl-\\ then, and only then type your pass phrase:\n"
                      "Quillet asks for it, and types the answer into COMMAND followed by Enter.\n"
                      "Ctrl-\\ twice sends one Ctrl-\\ to COMMAND. With a display, the challenge opens\n"
                      "quillet-askpass's dialog instead.\n"
                      "\n"
                      "  --key KEY             the key that asks: ^X or ctrl-X for a control key\n"
                      "                        (default: ^\\)\n"
                      "  --host NAME           where the answers go, for the seed book (default: the\n"
                      "                        command's name and its first argument, as telnet:router1)\n"
                      "  --no-dialog           ask on the terminal even with a display\n"
                      "  --sha1-rfc-order      with otp-sha1, fold as RFC 2289's SHA-1 test vectors do\n"
                      "  --no-book             neither read nor write the seed book\n"
                      "  -h, --help            print this help and exit\n"
                      "\n"
                      "Exit status: COMMAND's, or 128 plus the signal that ended it; 2 on bad\n"
                      "input, or without a terminal on standard input.\n");

//: Said back when a question is answered with anything but yes.
constexpr const char* kNothingTyped = QT_TRANSLATE_NOOP("Terminal", "no: nothing was typed");

// Filled by ParseRunArguments; RunRelayCommand and ChallengeAnswerer read it, and the answerer
// keeps a reference to it.
struct RunOptions {
    std::vector<std::string> command;
    std::string host;
    unsigned char key = 0x1c;
    bool dialog = true;
    bool book = true;
    bool sha1RfcOrder = false;
    bool help = false;
};

/** ^X, ctrl-X or C-X for a control key; the keys a terminal needs for itself are refused. */
std::optional<unsigned char> ParseKey(std::string_view text)
{
    // A prefix counts only when exactly one character follows it, so "^" alone or "ctrl-xy" leaves
    // name empty and is refused below.
    std::string_view name;
    for (const std::string_view prefix : {"^", "ctrl-", "Ctrl-", "CTRL-", "C-", "c-"}) {
        if (text.size() == prefix.size() + 1 && text.substr(0, prefix.size()) == prefix) {
            name = text.substr(prefix.size());
        }
    }
    if (name.size() != 1) {
        return std::nullopt;
    }
    char c = name[0];
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    // Only '@' to '_' (after upper-casing) map onto the 32 control codes; '?' and anything else is
    // refused.
    if (c < '@' || c > '_') {
        return std::nullopt;
    }
    // Worked example: "ctrl-]" gives ']' (0x5d), and 0x5d & 0x1f is 0x1d; "^m" gives 0x0d, which
    // is Enter and refused next.
    const auto key = static_cast<unsigned char>(c & 0x1f);
    // Enter, Tab, Backspace and Escape are needed as themselves; NUL ends strings.
    if (key == '\r' || key == '\n' || key == '\t' || key == '\b' || key == 0x1b || key == 0) {
        return std::nullopt;
    }
    return key;
}

/** The same name for the same command: its program's name and its first operand, as telnet:router1. */
std::string DefaultHost(const std::vector<std::string>& command)
{
    // The command is never empty here: ParseRunArguments calls this only after finding at least
    // one operand.
    const std::string& program = command.front();
    const std::size_t slash = program.rfind('/');
    std::string host = slash == std::string::npos ? program : program.substr(slash + 1);
    // The first argument that is neither empty nor starting with '-' is taken; {"/usr/bin/telnet",
    // "router1"} gives "telnet:router1", and a bare program gives just its name.
    const auto operand = std::find_if(command.begin() + 1, command.end(),
                                      [](const std::string& arg) { return !arg.empty() && arg[0] != '-'; });
    if (operand != command.end()) {
        host += ':';
        host += *operand;
    }
    return host;
}

/** Reads the options before COMMAND; false after one line on `err`. */
bool ParseRunArguments(std::span<const std::string_view> args, RunOptions& options, std::ostream& err)
{
    // The index outlives the loop so that, after a break, it marks where COMMAND starts.
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes "--name=value", or "--name value" by consuming the next argument through ++i,
        // which the loop then steps past.
        const auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
                return arg.substr(name.size() + 1);
            }
            if (arg == name && i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        // Everything after "--" is the command, even if it starts with '-'.
        if (arg == "--") {
            ++i;
            break;
        }
        // The first operand ends option parsing, so options after COMMAND belong to COMMAND.
        if (arg.empty() || arg[0] != '-') {
            break;
        }
        // Help wins at once, even with no command given.
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            return true;
        }
        if (arg == "--no-dialog") {
            options.dialog = false;
        } else if (arg == "--no-book") {
            options.book = false;
        } else if (arg == "--sha1-rfc-order") {
            options.sha1RfcOrder = true;
        } else if (arg.substr(0, 5) == "--key") {
            const std::optional<std::string_view> key = value("--key");
            const std::optional<unsigned char> parsed = key ? ParseKey(*key) : std::nullopt;
            if (!parsed) {
                Say(err,
                    "run: "
                        + std::string(Tr("Terminal",
                                         "--key takes a control key other than Enter, Tab, Backspace "
                                         "and Escape, as ^] or ctrl-]")),
                    CliStatus::BadInput);
                return false;
            }
            options.key = *parsed;
        } else if (arg.substr(0, 6) == "--host") {
            const std::optional<std::string_view> host = value("--host");
            if (!host || host->empty()) {
                Say(err, "run: " + std::string(Tr("Terminal", "--host takes a name")), CliStatus::BadInput);
                return false;
            }
            options.host = *host;
        } else {
            //: %1 the option as typed.
            Say(err, "run: " + FillPlaceholders(Tr("Terminal", "unknown option %1"), {Printable(arg)}),
                CliStatus::BadInput);
            return false;
        }
    }
    // Either no operand at all, or "--" was the last argument.
    if (i == args.size()) {
        Say(err, "run: " + std::string(Tr("Terminal", "no command to run (quillet-cli run --help)")),
            CliStatus::BadInput);
        return false;
    }
    options.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    // Only when --host was not given.
    if (options.host.empty()) {
        options.host = DefaultHost(options.command);
    }
    return true;
}

bool HasDisplay()
{
    // Either variable, when set and non-empty, counts as a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    return false;
}

/** quillet-askpass beside this program, as the package installs both, else from PATH. */
std::string AskpassProgram()
{
    char self[PATH_MAX];
    // readlink writes no terminating NUL; only the returned length n is used.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string beside(self, std::size_t(n));
        // Keeps the directory and its trailing slash, dropping the program's own name.
        beside.resize(beside.rfind('/') + 1);
        beside += "quillet-askpass";
        if (::access(beside.c_str(), X_OK) == 0) {
            return beside;
        }
    }
    // The bare name makes posix_spawnp search PATH.
    return "quillet-askpass";
}

/**
 * Runs quillet-askpass as ssh does, with `prompt` as its one argument, and
 * gives back what it printed, in wiping storage; nothing when it ended otherwise.
 */
std::optional<ByteString> AskThroughDialog(const std::string& prompt)
{
    int out[2];
    // O_CLOEXEC keeps both ends out of the child; the dup2 onto standard output gives the child an
    // inheritable copy of the write end only.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string program = AskpassProgram();
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(prompt.c_str()), nullptr};
    // As ssh runs it: the prompt alone decides what is asked.
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // 19 is the length of "SSH_ASKPASS_PROMPT=", so only that variable is left out.
        if (std::string_view(*entry).substr(0, 19) != "SSH_ASKPASS_PROMPT=") {
            environment.push_back(*entry);
        }
    }
    environment.push_back(nullptr);
    pid_t child = -1;
    // posix_spawnp reports failure through its return value, not through errno.
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    ByteString answer;
    answer.reserve(256);
    char buffer[256];
    // Reads to end of file even after the limit below, so the child is never left blocked writing
    // to a full pipe.
    for (;;) {
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        // An answer is one short line: more is no answer, and must not grow without end.
        if (answer.size() + std::size_t(got) <= 256) {
            answer.insert(answer.end(), buffer, buffer + got);
        } else {
            WipeSpaces(answer);
            answer.clear();
        }
    }
    ::close(out[0]);
    // Retried on EINTR so the child is reaped and its exit status is known.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The stack buffer held answer bytes too.
    WipeBytes(buffer, sizeof buffer);
    // A cancelled dialog (non-zero exit), a crash or empty output all give nothing; what was read
    // is wiped first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty()) {
        WipeSpaces(answer);
        return std::nullopt;
    }
    return answer;
}

/** What was in view when a live challenge was noticed, which must hold until the answer is typed. */
struct SeenChallenge {
    // The challenge as the watch reported it; its seenAt identifies this showing.
    LiveChallenge challenge;
    // The terminal's foreground process group and the output byte count when the snapshot was
    // taken; StillAsked compares both again before typing.
    pid_t foreground = -1;
    std::uint64_t outputSize = 0;
    bool typed = false;  // the user typed to the program since
};

// Hooks the relay calls: output and typed keys update state, each tick looks for a challenge to
// signal, and the ask key answers on the terminal.
class ChallengeAnswerer final : public IRelayHooks {
public:
    // Both references must outlive the answerer; RunRelayCommand keeps all three on its stack for
    // the whole run.
    ChallengeAnswerer(PtyRelay& relay, const RunOptions& options) : m_relay(relay), m_options(options) {}

    void OnOutput(std::string_view bytes) override { m_watch.Output(bytes, Clock::now()); }

    // Any keystroke after the snapshot makes StillAsked refuse to type the answer.
    void OnTyped(std::string_view) override
    {
        if (m_seen) {
            m_seen->typed = true;
        }
    }

    void OnTick() override
    {
        const std::optional<LiveChallenge> live = m_watch.Live(Clock::now());
        // Signals once per showing: a live challenge with the same seenAt as the snapshot was
        // signalled already.
        if (!live || !m_relay.EchoOff() || (m_seen && m_seen->challenge.seenAt == live->seenAt)) {
            return;
        }
        // Taken before the dialog or the sign, so StillAsked later measures changes from this
        // moment.
        m_seen = SeenChallenge{*live, m_relay.ForegroundGroup(), m_watch.OutputSize(), false};
        if (m_options.dialog && HasDisplay()) {
            AnswerThroughDialog();
            return;
        }
        // Only a sign: a question drawn now could be a copy drawn by the program.
        // The title the terminal had is pushed on its stack (where it keeps one)
        // and comes back once the key is pressed.
        std::string sign = m_titlePushed ? "\a" : "\a\x1b[22;2t";
        m_titlePushed = true;
        sign += "\x1b]2;Quillet: ";
        //: The terminal's title: %1 the key to press ("^\\"), %2 the challenge.
        sign += FillPlaceholders(Tr("Terminal", "%1 answers %2"), {KeyName(), live->Canonical()});
        sign += "\a";
        ::WriteAll(m_relay.UserTerminal(), sign);
    }

    void OnKey() override
    {
        const int tty = m_relay.UserTerminal();
        // Pops the title pushed in OnTick, whether or not an answer follows.
        if (m_titlePushed) {
            ::WriteAll(tty, "\x1b[23;2t");
            m_titlePushed = false;
        }
        const std::optional<LiveChallenge> live = m_watch.Live(Clock::now());
        // Echo must still be off; an echoing prompt is not treated as a password prompt.
        if (!live || !m_relay.EchoOff()) {
            ::WriteAll(tty, "\r\nQuillet: " + std::string(Tr("Terminal", "no live challenge in view")) + "\r\n");
            return;
        }
        // Covers a key pressed before any tick noticed this showing, or after a newer one
        // appeared.
        if (!m_seen || m_seen->challenge.seenAt != live->seenAt) {
            m_seen = SeenChallenge{*live, m_relay.ForegroundGroup(), m_watch.OutputSize(), false};
        }
        // Each showing is answered at most once; m_answered holds the seenAt of the last one
        // typed.
        if (m_answered == live->seenAt) {
            ::WriteAll(tty,
                       "\r\nQuillet: "
                           + std::string(Tr("Terminal", "this challenge was answered already; nothing was typed"))
                           + "\r\n");
            return;
        }
        // A fresh line in plain state: attributes off, the cursor shown, the
        // terminal's own local echo off. Whatever the program set up before
        // the key, Quillet's question is then drawn as itself.
        ::WriteAll(tty, "\r\n\x1b[0m\x1b[?25h\x1b[12h");
        // Order matters: input is dropped and the terminal made cooked for the question, and raw
        // mode is restored afterwards on every return path of AnswerOnTerminal.
        m_relay.FlushUserInput();
        m_relay.CookedUserTerminal();
        AnswerOnTerminal(tty);
        m_relay.RawUserTerminal();
    }

private:
    std::string KeyName() const
    {
        // Inverse of ParseKey's masking: 0x1c | 0x40 is 0x5c, so the default shows as "^\".
        return std::string{'^', static_cast<char>(m_options.key | 0x40)};
    }

    // Writes to a file descriptor, unlike the stream Say used elsewhere in this file.
    static void Say(int tty, std::string_view text) { ::WriteAll(tty, text); }

    /** Whether nothing changed since the challenge was seen; otherwise says what did. */
    bool StillAsked(int tty)
    {
        // Checks run in this order and only the first change found is reported; pending output
        // counts even before the watch has seen it.
        std::string_view changed;
        if (m_seen->typed) {
            changed = Tr("Terminal", "keys were typed to the program since the challenge appeared");
        } else if (m_watch.OutputSize() != m_seen->outputSize || m_relay.OutputPending()) {
            changed = Tr("Terminal", "the program printed more since the challenge appeared");
        } else if (m_relay.ForegroundGroup() != m_seen->foreground) {
            changed = Tr("Terminal", "another program is in the foreground now");
        } else if (!m_relay.EchoOff()) {
            changed = Tr("Terminal", "the program no longer asks for a password (echo is on)");
        }
        if (changed.empty()) {
            return true;
        }
        //: %1 what changed since the challenge appeared.
        Say(tty, "Quillet: " + FillPlaceholders(Tr("Terminal", "%1; nothing was typed"), {changed}) + "\n");
        return false;
    }

    /** A question of the book's, with its own text first; true when the answer may go. */
    bool Ask(int tty, const std::string& text)
    {
        Say(tty, "Quillet: " + text + "\n");
        // Anything but yes prints kNothingTyped, and the caller then gives up.
        return AskYesNo(tty, Tr("Terminal", "Answer anyway?"), std::string(Tr("Terminal", kNothingTyped)) + "\n");
    }

    void AnswerOnTerminal(int tty)
    {
        // Taken as a copy so the rest of the answer works from one fixed challenge.
        const LiveChallenge challenge = m_seen->challenge;
        const std::string canonical = challenge.Canonical();
        //: %1 the challenge, %2 where the answer goes (a host's name).
        Say(tty,
            "Quillet: " + FillPlaceholders(Tr("Terminal", "%1 for %2"), {canonical, Printable(m_options.host)}) + "\n");

        // The check stays 0 until the pass phrase is known and SeedBookCheck fills it in below.
        SeedBookChallenge bookChallenge{challenge.method,
                                        SeedBookKey(std::u16string(challenge.seed.begin(), challenge.seed.end())),
                                        challenge.count, 0};
        std::string folder;
        SeedBookLoad load;
        const SeedBookEntry* entry = nullptr;
        // Without the book, folder and load stay empty, and no host or verdict questions are
        // asked.
        if (m_options.book) {
            folder = DefaultSeedBookFolder();
            load = LoadSeedBookFile(folder);
            entry = load.book.Find(bookChallenge.method, bookChallenge.seed);
            // Where the answer goes comes first, before the pass phrase is typed.
            std::string hostQuestion;
            switch (JudgeSeedBookHost(entry, m_options.host)) {
            case SeedBookHost::Other:
                hostQuestion = FormatSeedBookMessage(Tr(kAskpassContext, kSeedBookOtherHostMessage),
                                                     {Printable(entry->userHost), Printable(m_options.host)});
                break;
            case SeedBookHost::Unknown:
                hostQuestion = Tr(kAskpassContext, kSeedBookUnknownHostMessage);
                break;
            case SeedBookHost::New:
                // A host new to the book is questioned only when the count is at or below
                // kSeedBookLowCount.
                if (challenge.count <= kSeedBookLowCount) {
                    hostQuestion = FormatSeedBookMessage(Tr(kAskpassContext, kSeedBookNewLowCountMessage),
                                                         {std::to_string(challenge.count)});
                }
                break;
            case SeedBookHost::Same:
                break;
            }
            // A refusal here returns before any pass phrase is read.
            if (!hostQuestion.empty() && !Ask(tty, hostQuestion)) {
                return;
            }
        }

        ByteString line;
        const ScopedWipe wipeLine(line);
        {
            PassPhraseReader reader(tty);
            //: %1 the challenge.
            if (reader.Read(
                    line, FillPlaceholders(Tr("Terminal", "Pass phrase for %1 (Enter alone: nothing): "), {canonical}))
                    != PassPhraseRead::Ok
                || line.empty()) {
                Say(tty, "Quillet: " + std::string(Tr("Terminal", "nothing was typed")) + "\n");
                return;
            }
        }
        if (std::find(line.begin(), line.end(), std::uint8_t(0x1b)) != line.end()) {
            // No pass phrase holds one; a terminal's reply to a query does.
            Say(tty,
                "Quillet: "
                    + std::string(
                        Tr("Terminal", "the line held an escape character, so it is no pass phrase; nothing was typed"))
                    + "\n");
            return;
        }
        OtpRequest request{challenge.method, ChallengeText(std::uint32_t(challenge.count), challenge.seed),
                           std::u16string()};
        const ScopedWipe wipePassPhrase(request.passPhrase);
        // The raw line is wiped as soon as it is decoded; only request.passPhrase holds the secret
        // from here on.
        DecodePassPhrase(line, request.passPhrase);
        WipeSpaces(line);

        // Without a book the verdict is judged against no entry and its unrecorded flag is
        // cleared, so the notes at the end speak as for an unrecorded run.
        SeedBookVerdict verdict = JudgeSeedBook(nullptr, bookChallenge);
        verdict.unrecorded = false;
        bool forced = false;
        if (m_options.book) {
            bookChallenge.check = SeedBookCheck(request.passPhrase, load.book.salt);
            verdict = JudgeSeedBook(entry, bookChallenge);
            // Every question must be answered yes; one yes marks the answer forced, and it is
            // recorded as Forced.
            for (const std::string& question : SeedBookQuestions(verdict, TrSeedBook)) {
                if (!Ask(tty, question)) {
                    return;
                }
                forced = true;
            }
        }

        OtpResult result = CalculateOtp(request, nullptr,
                                        m_options.sha1RfcOrder ? OtpFoldOrder::RfcSha1 : OtpFoldOrder::DigestBytes);
        const ScopedWipe wipeResponse(result.response);
        if (result.outcome != OtpOutcome::Ok) {
            Say(tty, "Quillet: " + std::string(Tr("Terminal", "the calculation failed; nothing was typed")) + "\n");
            return;
        }
        // Checked again only after the questions and the calculation, which take time during which
        // the program may have moved on.
        if (!StillAsked(tty)) {
            return;
        }
        ByteString typed;
        const ScopedWipe wipeTyped(typed);
        typed.reserve(result.response.size() + 1);
        // Each UTF-16 unit of the response is kept as its low byte.
        for (const char16_t unit : result.response) {
            typed.push_back(static_cast<std::uint8_t>(unit));
        }
        // The words end in a space; Enter takes its place.
        if (!typed.empty() && typed.back() == ' ') {
            // Worked example: "WORD ... WORD " becomes "WORD ... WORD\r", one carriage return as
            // Enter sends it.
            typed.back() = '\r';
        }
        const bool sent = m_relay.TypeToProgram(
            std::string_view(reinterpret_cast<const char*>(typed.data()), typed.size()));
        // Set even when typing failed, so the same showing is never typed into twice.
        m_answered = challenge.seenAt;
        if (!sent) {
            Say(tty, "Quillet: " + std::string(Tr("Terminal", "the answer could not be typed")) + "\n");
            return;
        }
        // The book first, so that the terminal is soon the relay's again.
        std::string warning = load.warning;
        if (m_options.book) {
            const SeedBookAnswer answer{bookChallenge, forced ? SeedBookAnswerKind::Forced : SeedBookAnswerKind::Plain,
                                        m_options.host, static_cast<std::int64_t>(std::time(nullptr)), true};
            std::string written = RecordSeedBookFile(folder, answer, load.book.salt);
            if (warning.empty()) {
                warning = std::move(written);
            }
        }
        Say(tty, "Quillet: " + std::string(Tr("Terminal", "answered")) + "\n");
        if (!warning.empty()) {
            Say(tty,
                "Quillet: "
                    + FillPlaceholders(Tr("Terminal", "warning: %1"),
                                       {Printable(TranslateSeedBookWarning(warning, TrSeedBook))})
                    + "\n");
        }
        // Uses the verdict from before the answer, together with whether it was forced.
        NoteSeedBookAnswer(verdict, forced);
        for (const std::string& note : SeedBookNotes(verdict, TrSeedBook)) {
            Say(tty, "Quillet: " + FillPlaceholders(Tr("Terminal", "note: %1"), {note}) + "\n");
        }
    }

    /**
     * quillet-askpass judges, asks and records in the book; what comes back is
     * typed only when it is an answer, six words or hex, and only while the
     * challenge is still asked.
     */
    void AnswerThroughDialog()
    {
        const LiveChallenge challenge = m_seen->challenge;
        // Waits until the dialog program ends; this hook returns only then.
        std::optional<ByteString> answer = AskThroughDialog(challenge.Canonical());
        if (!answer) {
            return;
        }
        const ScopedWipe wipeAnswer(*answer);
        const std::string_view text(reinterpret_cast<const char*>(answer->data()), answer->size());
        // Only a well-formed response is typed; anything else from the dialog is dropped.
        if (!ParseOtpResponse(text).has_value()) {
            return;
        }
        // Terminal messages go out in raw mode here: no question of ours is open.
        const int tty = m_relay.UserTerminal();
        // Cooked only around StillAsked, so any message it prints lands as plain lines.
        m_relay.CookedUserTerminal();
        const bool still = StillAsked(tty);
        m_relay.RawUserTerminal();
        if (!still) {
            return;
        }
        // Trailing newline, carriage return and spaces are blanked, then dropped: "abc def\n"
        // becomes "abc def", then gains '\r' as Enter.
        while (!answer->empty() && (answer->back() == '\n' || answer->back() == '\r' || answer->back() == ' ')) {
            answer->back() = ' ';
            answer->pop_back();
        }
        answer->push_back('\r');
        (void)m_relay.TypeToProgram(std::string_view(reinterpret_cast<const char*>(answer->data()), answer->size()));
        m_answered = challenge.seenAt;
    }

    // The relay also calls these hooks; its terminal and program side are reached through it.
    PtyRelay& m_relay;
    const RunOptions& m_options;
    // Sees every output byte and decides when a challenge is live.
    LiveChallengeWatch m_watch;
    std::optional<SeenChallenge> m_seen;
    std::optional<std::uint64_t> m_answered;  // the showing of a challenge answered already
    bool m_titlePushed = false;               // the window title names a challenge until the key
};

}  // namespace

int RunRelayCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    RunOptions options;
    if (!ParseRunArguments(args, options, err)) {
        return static_cast<int>(CliStatus::BadInput);
    }
    // Help is printed before any terminal or nesting check, so it works anywhere.
    if (options.help) {
        out << Tr("Terminal", kRunUsage);
        return out.flush() ? 0 : static_cast<int>(CliStatus::Failed);
    }
    // The variable is set in the command's environment by Start below, so a nested run inside it
    // stops here.
    if (std::getenv(std::string(kRunMarker).c_str()) != nullptr) {
        // Two relays would both see the challenge and both answer it.
        return static_cast<int>(
            Say(err, "run: " + std::string(Tr("Terminal", "already inside quillet-cli run, which answers there")),
                CliStatus::BadInput));
    }
    if (::isatty(STDIN_FILENO) == 0) {
        return static_cast<int>(Say(
            err, "run: " + std::string(Tr("Terminal", "standard input is not a terminal; run is for a person at one")),
            CliStatus::BadInput));
    }
    std::string error;
    // The marker "=1" goes into the command's environment; STDIN_FILENO is the user's terminal the
    // relay works on.
    std::unique_ptr<PtyRelay> relay = PtyRelay::Start(options.command, PtyRelayOptions{options.key},
                                                      {std::string(kRunMarker) + "=1"}, STDIN_FILENO, error);
    if (!relay) {
        return static_cast<int>(Say(err, "run: " + Printable(error), CliStatus::Failed));
    }
    ChallengeAnswerer answerer(*relay, options);
    // Run's result is the exit status: the command's own, or 128 plus its signal as the usage text
    // says.
    return relay->Run(answerer);
}
