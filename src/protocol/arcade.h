// Places, ids and words that the game and the arcade's server both know.
#pragma once

#include <cstddef>
#include <string_view>

namespace brambleroo::protocol {

// Where the server listens, and the game looks for it, unless told otherwise.
inline constexpr std::string_view defaultServerAuthority = "127.0.0.1:8737";

inline constexpr std::string_view arcadeFolder = "/QuillomarArcade/";
inline constexpr std::string_view scriptFolder = "/QuillomarArcade/Docs/";

namespace script {
inline constexpr std::string_view newAmounts = "newAmounts.php";
inline constexpr std::string_view login = "login.php";
inline constexpr std::string_view newAccount = "newAccount.php";
inline constexpr std::string_view forgotPassword = "forgotPassword.php";
inline constexpr std::string_view syncGame = "syncGame.php";
inline constexpr std::string_view gameTransaction = "gameTransaction.php";
inline constexpr std::string_view updateSocialMedia = "updateSocialMedia.php";
inline constexpr std::string_view socialMediaPoints = "socialMediaPoints.php";
inline constexpr std::string_view userMaintenance = "userMaintenance.php";
inline constexpr std::string_view gameBox = "gameBox.php";
}  // namespace script

// Values of a reply's "result". Any other is a refusal, worded for the player.
namespace result {
inline constexpr const char* success = "success";
inline constexpr const char* keep = "KEEP";
inline constexpr const char* overwrite = "OVERWRITE";
}  // namespace result

// No user id or name that the arcade gives out has more bytes; a longer one kept on a device is damaged.
inline constexpr std::size_t longestAccountText = 256;

inline constexpr const char* noUserID = "-1";
inline constexpr const char* bramblerooGameID = "1";
inline constexpr const char* socialGameID = "-1";  // the social awards belong to no game

}  // namespace brambleroo::protocol
