#include "server/mail/mail_folder.h"

#include "server/log.h"
#include "server/storage/files.h"

namespace brambleroo::server {

void MailFolder::deliver(const Letter& letter) {
    const std::filesystem::path file = folder_ / letter.label;
    writePrivateFile(file, "To: " + letter.to + "\nSubject: " + letter.subject + "\n\n" + letter.body);
    logLine("SMTP is not set up, so a letter was left in " + file.string());
}

void MailFolder::discard(const std::string& label) {
    std::filesystem::remove(folder_ / label);
}

}  // namespace brambleroo::server
