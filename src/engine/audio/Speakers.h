#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;

/// The machine's sound output. Without one of these, or on a machine without a sound device, the game is silent.
class Speakers final : public Service<Speakers> {
public:
    Speakers();
    ~Speakers();

    void Play(const AudioSource& source, const std::string& fileName, float volume, bool isLoop);
    void Stop(const AudioSource& source);

private:
    Mix_Chunk* Load(const std::string& fileName);

    bool _isOpen = false;
    std::map<std::string, Mix_Chunk*> _sounds;
    std::map<int, const AudioSource*> _channelUsers;
};

}  // namespace engine
