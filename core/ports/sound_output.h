#pragma once
#include <string>

namespace quintaro {

// The device end of the wave player. The rules (one sound at a time, the do-not-stop flag,
// how long a sound lasts) are the core's own; the output just starts and stops sounds.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Starts path (looped when loop is set) and stops whatever was playing. A path that does
    // not exist plays the default beep.
    virtual void Start(const std::string &path, int flags, bool loop, bool fileExists) = 0;
};

} // namespace quintaro
