/*
 * Holds two parallel sets of text constants, one namespace per platform, each with 28 achievements
 * and two leaderboards under the same names. Code chooses the platform by the namespace it writes,
 * so the names should stay qualified: with using-directives for both, a plain name would be
 * ambiguous. A new achievement needs an entry in both sets, because AchievementRow has a field for
 * each platform. Being inline, the constants can be included by several source files without
 * duplicate definitions.
 */
#pragma once
// The game-service identifiers of the achievements and of the two leaderboards: GPGSIds for Android,
// GPGSIdsIos for iOS. They are configuration: this game reports nothing to a game service.

namespace GPGSIds {
// The endings run from 001 to 028 in the order of declaration, and the iOS set keeps the same
// order. The eighth entry, for example, ends in 008 here and in 08 there, which gives a quick
// check that a pair belongs together.
inline constexpr const char* achievement_warm_up = "CgkIp0me1iaEAIQ001";
inline constexpr const char* achievement_novice_shooter = "CgkIp0me1iaEAIQ002";
inline constexpr const char* achievement_i_love_bubbles = "CgkIp0me1iaEAIQ003";
inline constexpr const char* achievement_bubble_maniac = "CgkIp0me1iaEAIQ004";
inline constexpr const char* achievement_rose = "CgkIp0me1iaEAIQ005";
inline constexpr const char* achievement_tulip = "CgkIp0me1iaEAIQ006";
inline constexpr const char* achievement_smart_fruit_is_here = "CgkIp0me1iaEAIQ007";
inline constexpr const char* achievement_it_s_like_a_playground_but_for_old_ones = "CgkIp0me1iaEAIQ008";
inline constexpr const char* achievement_why_leaving_fruit_town_why = "CgkIp0me1iaEAIQ009";
inline constexpr const char* achievement_novice_winner = "CgkIp0me1iaEAIQ010";
inline constexpr const char* achievement_bubble_master = "CgkIp0me1iaEAIQ011";
inline constexpr const char* achievement_score_hunter = "CgkIp0me1iaEAIQ012";
inline constexpr const char* achievement_welcome_in_fruit_world = "CgkIp0me1iaEAIQ013";
inline constexpr const char* achievement_explore_fruit_country = "CgkIp0me1iaEAIQ014";
inline constexpr const char* achievement_fruits_fruits_fruits = "CgkIp0me1iaEAIQ015";
inline constexpr const char* achievement_apple_where_are_you = "CgkIp0me1iaEAIQ016";
inline constexpr const char* achievement_half_way_to_freedom = "CgkIp0me1iaEAIQ017";
inline constexpr const char* achievement_fruit_fans_everywhere = "CgkIp0me1iaEAIQ018";
inline constexpr const char* achievement_fruits_end_here = "CgkIp0me1iaEAIQ019";
inline constexpr const char* achievement_california_dreams = "CgkIp0me1iaEAIQ020";
inline constexpr const char* achievement_california_love = "CgkIp0me1iaEAIQ021";
inline constexpr const char* achievement_los_flores_amigos = "CgkIp0me1iaEAIQ022";
inline constexpr const char* achievement_los_angeles = "CgkIp0me1iaEAIQ023";
inline constexpr const char* achievement_san_francisco = "CgkIp0me1iaEAIQ024";
inline constexpr const char* achievement_death_valley = "CgkIp0me1iaEAIQ025";
inline constexpr const char* achievement_california_fruits = "CgkIp0me1iaEAIQ026";
inline constexpr const char* achievement_rly_fruit_town = "CgkIp0me1iaEAIQ027";
inline constexpr const char* achievement_fruits_for_start = "CgkIp0me1iaEAIQ028";
// Leaderboards are numbered from 101, apart from the achievements, so an ending stays unique
// within this set.
inline constexpr const char* leaderboard_highest_map_level = "CgkIp0me1iaEAIQ101";
inline constexpr const char* leaderboard_highest_scores = "CgkIp0me1iaEAIQ102";
}  // namespace GPGSIds

namespace GPGSIdsIos {
// These are plain pointers to text, like the Android ones, so the compiler accepts an identifier
// from the wrong set or a leaderboard in place of an achievement. Compare them by content, not by
// pointer, since equal text may sit at different addresses.
inline constexpr const char* achievement_warm_up = "ios.pomelia.ach.01";
inline constexpr const char* achievement_novice_shooter = "ios.pomelia.ach.02";
inline constexpr const char* achievement_i_love_bubbles = "ios.pomelia.ach.03";
inline constexpr const char* achievement_bubble_maniac = "ios.pomelia.ach.04";
inline constexpr const char* achievement_rose = "ios.pomelia.ach.05";
inline constexpr const char* achievement_tulip = "ios.pomelia.ach.06";
inline constexpr const char* achievement_smart_fruit_is_here = "ios.pomelia.ach.07";
inline constexpr const char* achievement_it_s_like_a_playground_but_for_old_ones = "ios.pomelia.ach.08";
inline constexpr const char* achievement_why_leaving_fruit_town_why = "ios.pomelia.ach.09";
inline constexpr const char* achievement_novice_winner = "ios.pomelia.ach.10";
inline constexpr const char* achievement_bubble_master = "ios.pomelia.ach.11";
inline constexpr const char* achievement_score_hunter = "ios.pomelia.ach.12";
inline constexpr const char* achievement_welcome_in_fruit_world = "ios.pomelia.ach.13";
inline constexpr const char* achievement_explore_fruit_country = "ios.pomelia.ach.14";
inline constexpr const char* achievement_fruits_fruits_fruits = "ios.pomelia.ach.15";
inline constexpr const char* achievement_apple_where_are_you = "ios.pomelia.ach.16";
inline constexpr const char* achievement_half_way_to_freedom = "ios.pomelia.ach.17";
inline constexpr const char* achievement_fruit_fans_everywhere = "ios.pomelia.ach.18";
inline constexpr const char* achievement_fruits_end_here = "ios.pomelia.ach.19";
inline constexpr const char* achievement_california_dreams = "ios.pomelia.ach.20";
inline constexpr const char* achievement_california_love = "ios.pomelia.ach.21";
inline constexpr const char* achievement_los_flores_amigos = "ios.pomelia.ach.22";
inline constexpr const char* achievement_los_angeles = "ios.pomelia.ach.23";
inline constexpr const char* achievement_san_francisco = "ios.pomelia.ach.24";
inline constexpr const char* achievement_death_valley = "ios.pomelia.ach.25";
inline constexpr const char* achievement_california_fruits = "ios.pomelia.ach.26";
inline constexpr const char* achievement_rly_fruit_town = "ios.pomelia.ach.27";
inline constexpr const char* achievement_fruits_for_start = "ios.pomelia.ach.28";
// The numbering starts again at 01 here, so 01 and 02 each occur twice in this set. Only the whole
// text, with its "ach" or "lbd" part, tells an achievement from a leaderboard; the number alone
// does not.
inline constexpr const char* leaderboard_highest_map_level = "ios.pomelia.lbd.01";
inline constexpr const char* leaderboard_highest_scores = "ios.pomelia.lbd.02";
}  // namespace GPGSIdsIos
