/*
 * Starts the playtest program as a child process and talks to it over two pipes: script lines go
 * to its standard input, and each request for the state comes back as one line on its standard
 * output. Do, State and Shows all go through Ask, so each waits until the game has caught up.
 * process is above zero while the child is still to be reaped; Finish reaps it and sets -1, after
 * which Ask throws.
 */
#include "support/PlayedGame.h"

#include <csignal>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Pelmora {

PlayedGame::PlayedGame(const std::string& dataFolder, const std::vector<std::string>& options) {
    // The console goes beside the data folder's files, not among them, where the game would see it.
    std::string consoleTemplate = "/tmp/pelmora-console-XXXXXX";
    const int console = ::mkstemp(consoleTemplate.data());
    if (console < 0) throw std::runtime_error("cannot make a file for the game's console");
    consolePath = consoleTemplate;

    int toGame[2], fromGame[2];
    if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) throw std::runtime_error("cannot make pipes to the game");

    std::vector<std::string> words = {Paths::Application() + "/playtest", "--data-dir", dataFolder};
    words.insert(words.end(), options.begin(), options.end());
    words.emplace_back("-");
    std::vector<char*> arguments;
    // These pointers lead into words, which must not change until execv. The list is made before
    // the fork, so the child need not allocate.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    process = ::fork();
    if (process == 0) {
        ::dup2(toGame[0], STDIN_FILENO);
        ::dup2(fromGame[1], STDOUT_FILENO);
        ::dup2(console, STDERR_FILENO);
        // A copy of toGame[1] left open here would keep the game from ever seeing the end of its
        // input.
        for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1], console}) ::close(end);
        ::execv(arguments.front(), arguments.data());
        ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    ::close(console);
    if (process < 0) throw std::runtime_error("cannot start the game");
    commands = ::fdopen(toGame[1], "w");
    answers = ::fdopen(fromGame[0], "r");
}

PlayedGame::~PlayedGame() {
    // After Quit or Kill, process is -1, which the system's kill would take as every process it
    // may signal.
    if (process > 0) Kill();
    if (commands) std::fclose(commands);
    if (answers) std::fclose(answers);
    ::unlink(consolePath.c_str());
}

void PlayedGame::Do(const std::string& script) {
    Ask(script);
}

Json PlayedGame::State() {
    const std::string answer = Ask("");
    std::string error;
    auto state = Json::Parse(answer, &error);
    if (!state) throw std::runtime_error(Format("the state is not JSON ({}): {}", error, answer));
    return *state;
}

bool PlayedGame::Shows(const std::string& text) {
    const Json state = State();
    if (const auto* texts = state["texts"].AsArray()) {
        for (const Json& shown : *texts) {
            if (const auto* line = shown.AsText(); line && line->find(text) != std::string::npos) return true;
        }
    }
    return false;
}

// Sends the script and then asks for the state, whose answer comes only once every line before it has run.
std::string PlayedGame::Ask(const std::string& script) {
    if (process <= 0) throw std::runtime_error("the game has ended");
    std::fputs((script + "\nstate\n").c_str(), commands);
    std::fflush(commands);
    std::string answer;
    for (int character; (character = std::fgetc(answers)) != EOF && character != '\n';) answer += char(character);
    // An end of file before any character means the game is gone. If execv failed, the status here
    // is 127.
    if (answer.empty()) {
        const int status = Finish();
        throw std::runtime_error(
            Format("the game ended with status {} during:\n{}\nits console:\n{}", status, script, ConsoleText()));
    }
    return answer;
}

void PlayedGame::Quit() {
    // The end of its input is what lets the game finish, so this must come before the wait in
    // Finish.
    std::fclose(commands);
    commands = nullptr;
    if (const int status = Finish(); status != 0) {
        throw std::runtime_error(Format("the game ended with status {}; its console:\n{}", status, ConsoleText()));
    }
}

void PlayedGame::Kill() {
    ::kill(process, SIGKILL);
    Finish();
}

int PlayedGame::Finish() {
    int status = 0;
    ::waitpid(process, &status, 0);
    process = -1;
    // A signal counts as 128 plus its number, so SIGKILL, 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string PlayedGame::ConsoleText() const {
    return Files::Read(consolePath).value_or("");
}

}  // namespace Pelmora
