// Writes the game's sounds as WAV files into the folder it is given. The build runs it, so nothing recorded is shipped.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "Sounds.h"

int main(int argc, char** argv) {
    using namespace Pelmora::SoundGen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const Sound& sound : Effects()) WriteWav(sound.make(), (folder / (sound.name + ".wav")).string());
        WriteWav(MenuMusic(), (folder / "menuMusic.wav").string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
