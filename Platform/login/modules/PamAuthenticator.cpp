// Checks a password with PAM, by the rules that the system has for logging in.
#include "Platform/loading/Module.h"
#include "Platform/login/Authenticator.h"

#include <cstdlib>
#include <cstring>

#include <security/pam_appl.h>

namespace platform {
namespace {

/// Every distribution has it, whereas a name of our own would be refused until someone installed rules for it.
constexpr auto serviceName = "login";

struct Conversation {
    QByteArrayView password;
    bool wasAsked = false;
};

/// PAM overwrites and frees the answers.
int answer(int count, const pam_message** messages, pam_response** responses, void* data)
{
    auto& conversation = *static_cast<Conversation*>(data);
    *responses = static_cast<pam_response*>(calloc(count, sizeof(pam_response)));
    if (!*responses)
        return PAM_BUF_ERR;
    for (int index = 0; index < count; ++index) {
        if (messages[index]->msg_style != PAM_PROMPT_ECHO_OFF)
            continue;
        (*responses)[index].resp = strndup(conversation.password.data(), conversation.password.size());
        conversation.wasAsked = true;
    }
    return PAM_SUCCESS;
}

class PamAuthenticator final : public Authenticator {
public:
    bool authenticate(const QByteArray& userName, QByteArrayView password) override
    {
        Conversation conversation{password};
        const pam_conv callback{answer, &conversation};
        pam_handle_t* handle = nullptr;
        if (password.isEmpty() || pam_start(serviceName, userName, &callback, &handle) != PAM_SUCCESS)
            return false;
        const int status = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
        pam_end(handle, status);
        // A fingerprint or a security key lets the user in without saying anything about the password.
        return status == PAM_SUCCESS && conversation.wasAsked;
    }
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::Authenticator, platform::PamAuthenticator)
