/*
 * Passes the calls of the Internet and Processes ports on to services that live in a separately
 * loaded module. Each port method first asks Services(), which tries the load once, at the first
 * call, and gives null from then on if it failed. The method then returns its own failure value:
 * 0, false or an empty string, and kInternalError from LastError.
 */
#include "online_module.h"

#include "program_module.h"

#include <iostream>

namespace quintaro {

// Constructor and destructor are defined here because the header only declares ProgramModule, and
// the unique_ptr to it needs the whole type to destroy it.
OnlineServicesModule::OnlineServicesModule() = default;
OnlineServicesModule::~OnlineServicesModule() = default;

const OnlineServices *OnlineServicesModule::Services() {
    // module_ is set even when loading fails and so marks the attempt as made: there is no second
    // try and no second message.
    if (!module_) {
        module_ = std::make_unique<ProgramModule>(kOnlineModule);
        if (auto *entry =
                module_->Entry<decltype(quintaro_online_services)>("quintaro_online_services"))
            services_ = entry();
        else
            std::cerr << "quintaro: cannot load the online services: " << module_->Failure()
                      << '\n';
    }
    return services_ ? &*services_ : nullptr;
}

NetHandle OnlineServicesModule::Open(const std::string &userAgent) {
    const auto *s = Services();
    return s ? s->internet->Open(userAgent) : 0;
}

NetHandle OnlineServicesModule::OpenUrl(NetHandle root, const std::string &url,
                                        const NetWaitHook &whileWaiting) {
    const auto *s = Services();
    return s ? s->internet->OpenUrl(root, url, whileWaiting) : 0;
}

int OnlineServicesModule::HttpStatus(NetHandle url) {
    const auto *s = Services();
    return s ? s->internet->HttpStatus(url) : 0;
}

bool OnlineServicesModule::ReadFile(NetHandle url, char *buffer, std::size_t size,
                                    std::size_t &bytesRead, const NetWaitHook &whileWaiting) {
    // Set before the module is asked for, so the caller finds 0 here even when there is no module
    // to do the read.
    bytesRead = 0;
    const auto *s = Services();
    return s && s->internet->ReadFile(url, buffer, size, bytesRead, whileWaiting);
}

bool OnlineServicesModule::CloseHandle(NetHandle handle) {
    const auto *s = Services();
    return s && s->internet->CloseHandle(handle);
}

int OnlineServicesModule::LastError() {
    const auto *s = Services();
    return s ? s->internet->LastError() : net_error::kInternalError;
}

bool OnlineServicesModule::StartDetached(const std::string &program,
                                         const std::vector<std::string> &arguments,
                                         const std::string &directory) {
    const auto *s = Services();
    return s && s->processes->StartDetached(program, arguments, directory);
}

bool OnlineServicesModule::SignatureValid(const std::string &data, const std::string &signature,
                                          const PublicKey &key) {
    const auto *s = Services();
    return s && s->processes->SignatureValid(data, signature, key);
}

std::string OnlineServicesModule::Sha256Hex(const std::string &data) {
    const auto *s = Services();
    return s ? s->processes->Sha256Hex(data) : std::string();
}

} // namespace quintaro
