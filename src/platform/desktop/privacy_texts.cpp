/*
 * Holds the words of the privacy dialog and its pages as two constant tables, one in English and
 * one in Chinese, with the same fields. The header must stay included: its extern declarations
 * give these constants external linkage, which a namespace-level const lacks by itself. The titles
 * of the privacy and terms pages also serve as button captions in the question dialog.
 */
#include "platform/desktop/privacy_texts.h"

namespace kivo {

// These are promises to parents: change them whenever what the game keeps or sends changes.

const PrivacyTexts kEnglishPrivacyTexts = {
    .question = {"Hello, grown-ups!",
                 "Kivo keeps your child's progress on this device and asks for nothing personal. "
                 "Please read these two short pages before you play."},
    .privacy = {"Privacy",
                "Kivo saves progress in files on this device. It has no accounts, adverts or "
                "tracking, and uses no camera or microphone.\n\n"
                "It goes online only if its settings file names a server. That server then learns "
                "the game's name, version and store, and your network address."},
    .terms = {"Terms of use",
              "Kivo is a toy for young children, best shared with a grown-up. There is nothing to "
              "buy in it.\n\n"
              "It comes as it is, without a warranty. You can stop at any time; deleting its data "
              "folder erases all that it has kept."},
    .about = {"About Kivo",
              "A little town to play in: dress up, share a cake, and find what is hidden in every "
              "house."},
    .accept = "Accept",
    .refuse = "Refuse",
    .back = "Back",
};

// Keep this in step with the English table, field by field and in the struct's order; a field left
// out would become a null pointer. The pieces of a body are joined as they stand, so Chinese
// pieces need no space at the end where English ones do.
const PrivacyTexts kChinesePrivacyTexts = {
    .question = {"家长您好！",
                 "Kivo 只在本设备上保存孩子的游戏进度，不会索取任何个人信息。"
                 "开始游戏前，请阅读下面两页简短的说明。"},
    .privacy = {"隐私政策",
                "Kivo 把游戏进度保存在本设备的文件中。游戏没有账号、广告和跟踪，"
                "也不使用摄像头或麦克风。\n\n"
                "只有在设置文件中填写了服务器时，游戏才会联网。该服务器会得知游戏的名称、"
                "版本、所属商店以及您的网络地址。"},
    .terms = {"用户协议",
              "Kivo 是给幼儿的玩具，最好由家长陪伴一起玩。游戏中没有任何付费内容。\n\n"
              "游戏按现状提供，不作任何担保。您可以随时停止使用；删除游戏的数据文件夹，"
              "即可清除它保存的全部内容。"},
    .about = {"关于 Kivo", "一座可以尽情玩耍的小镇：换装打扮，分享蛋糕，找出每座房子里的秘密。"},
    .accept = "同意",
    .refuse = "拒绝",
    .back = "返回",
};

}  // namespace kivo
