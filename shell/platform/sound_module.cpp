/*
 * Holds sounds back until Load has run and passes them on to the module's player afterwards.
 * Before that, Start keeps just the newest request, which Load then plays. If the module gives no
 * player, loaded_ stays true and later requests are dropped.
 */
#include "platform/sound_module.h"

#include "program_module.h"

#include <iostream>

namespace quintaro::shell {

SoundModule::SoundModule(std::string folder) : folder_(std::move(folder)) {}

// Defined here, where ProgramModule is complete, as the unique_ptr to it needs for deletion.
SoundModule::~SoundModule() = default;

void SoundModule::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    module_ = std::make_unique<ProgramModule>(kSoundModule);
    if (auto *make =
            module_->Entry<decltype(quintaro_make_sound_output)>("quintaro_make_sound_output"))
        output_.reset(make(folder_.c_str()));
    else
        std::cerr << "quintaro: cannot load the sounds: " << module_->Failure() << '\n';
    if (output_ && pending_)
        output_->Start(pending_->path, pending_->flags, pending_->loop, pending_->fileExists);
    pending_.reset();
}

void SoundModule::Start(const std::string &path, int flags, bool loop, bool fileExists) {
    if (output_)
        output_->Start(path, flags, loop, fileExists);
    else if (!loaded_)
        pending_ = Request{path, flags, loop, fileExists};
}

} // namespace quintaro::shell
