#include "modules/PlayFixture.h"

namespace nuvo {

void PlayFixture::SetUp()
{
    ASSERT_TRUE(world.arrive());
    world.wire.recording = true;
}

void PlayFixture::push(const MessageOut& reply)
{
    world.hero().send(reply);
    world.frames();
}

void PlayFixture::reconnect()
{
    world.dropConnection();
    ASSERT_TRUE(world.runUntil([] { return layers().isLostConnectionAlertShown(); }));
    client.tap(*layers().tipContainer.findChild("btnOk"));
    ASSERT_TRUE(world.arrive());
}

std::vector<Label*> PlayFixture::labelsOf(const Node& node)
{
    std::vector<Label*> labels;
    for (Node* child : node.getChildren()) {
        if (!child->isVisible())
            continue;
        if (auto* label = dynamic_cast<Label*>(child); label && !label->getString().empty())
            labels.push_back(label);
        std::ranges::copy(labelsOf(*child), std::back_inserter(labels));
    }
    return labels;
}

std::vector<std::string> PlayFixture::textsOf(const Node& node)
{
    std::vector<std::string> texts;
    std::ranges::transform(labelsOf(node), std::back_inserter(texts), &Label::getString);
    return texts;
}

void PlayFixture::tapText(const Node& within, std::string_view text)
{
    const auto labels = labelsOf(within);
    const auto found = std::ranges::find(labels, text, &Label::getString);
    ASSERT_NE(found, labels.end()) << text;
    client.tap(**found);
}

} // namespace nuvo
