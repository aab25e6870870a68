#include "customers/CommentManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CommentManager)

void CommentManager::describe(TypeBuilder<CommentManager>& t) {
    t.field("comment", &CommentManager::comment);
    t.field("commentSpawnParent", &CommentManager::commentSpawnParent);
    t.field("notificationSource", &CommentManager::notificationSource);
    t.operation("GenerateComment", &CommentManager::GenerateComment);
    t.operation("HighHappiniesComment", &CommentManager::HighHappiniesComment);
    t.operation("MiddleHappiniesComment", &CommentManager::MiddleHappiniesComment);
    t.operation("LowHappiniesComment", &CommentManager::LowHappiniesComment);
    t.operation("PcGameComment", &CommentManager::PcGameComment);
    t.operation("XXXComment", &CommentManager::XXXComment);
    t.operation("ArcadeMachineComment", &CommentManager::ArcadeMachineComment);
    t.operation("TableBrokenComment", &CommentManager::TableBrokenComment);
    t.operation("BeggarComment", &CommentManager::BeggarComment);
    t.operation("HighPriceComment", &CommentManager::HighPriceComment);
}

void CommentManager::awake() { Instance = this; }

CommentManager::~CommentManager() {
    if (Instance == this) Instance = nullptr;
}

// The review families are filled in with the reviews window.
void CommentManager::GenerateComment(std::string, float) {}
void CommentManager::HighHappiniesComment() {}
void CommentManager::MiddleHappiniesComment() {}
void CommentManager::LowHappiniesComment() {}
void CommentManager::PcGameComment() {}
void CommentManager::XXXComment() {}
void CommentManager::ArcadeMachineComment() {}
void CommentManager::TableBrokenComment() {}
void CommentManager::BeggarComment() {}
void CommentManager::HighPriceComment(std::string) {}

} // namespace bl
