/*
 * Fills the shared type registry with the tutorial's script types, giving each one its bases as
 * template arguments and its registered name as a string. The entries run from the dialogue and
 * its views through the instructions to the script nodes, the swap help and the highlight parts.
 * Nothing is created or run here, so a further instruction or node takes one more entry beside its
 * relatives.
 */
#include "game/levelscripts/tutorial/TutorialTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/levelscripts/guidedswap/HelperHand.h"
#include "game/levelscripts/guidedswap/MatchThreeSwapHelpNode.h"
#include "game/levelscripts/guidedswap/SwapHelpDimmedBody.h"
#include "game/levelscripts/highlight/HighlightNode.h"
#include "game/levelscripts/highlight/HighlightPopup.h"
#include "game/levelscripts/tutorial/Dialogue.h"
#include "game/levelscripts/tutorial/DialogueNode.h"
#include "game/levelscripts/tutorial/DialogueViews.h"
#include "game/levelscripts/tutorial/Instructions.h"

namespace KMatchThree::Core {

void RegisterTutorialTypes() {
    using namespace Korvane::Dialogues;
    using Korvane::ContentManager::ContextedBehaviour;
    using Korvane::Serialization::ISerializable;
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    // The string is independent of the C++ name: renaming a class leaves the registered name as it
    // was, and editing the string changes the name under which the type is registered.
    types.Register<Dialogue, Korvane::GameEntity>("Korvane.Dialogues.Dialogue");
    types.Register<Character, ContextedBehaviour>("Korvane.Dialogues.Character");
    types.Register<SpeachBubble, ContextedBehaviour>("Korvane.Dialogues.SpeachBubble");
    // Registered without a namespace prefix, as are the highlight types and BoosterUnlockNode
    // below, so a prefix cannot be assumed when a name is put together from a class.
    types.Register<DialogueBox, ContextedBehaviour>("DialogueBox");
    // Instruction and CharacterInstruction leave Logic pure virtual, so no object of exactly these
    // types can exist. They are listed as the bases which the concrete instructions below name.
    types.Register<Instruction, ISerializable>("Korvane.Dialogues.Instruction");
    types.Register<CharacterInstruction, Instruction>("Korvane.Dialogues.CharacterInstruction");
    types.Register<CharacterShowInstruction, CharacterInstruction>("Korvane.Dialogues.CharacterShowInstruction");
    types.Register<CharacterHideInstruction, CharacterInstruction>("Korvane.Dialogues.CharacterHideInstruction");
    types.Register<SayInstruction, CharacterInstruction>("Korvane.Dialogues.SayInstruction");
    types.Register<BoxInstruction, Instruction>("Korvane.Dialogues.BoxInstruction");
    types.Register<TapToContinueInstruction, Instruction>("Korvane.Dialogues.TapToContinueInstruction");
    types.Register<HideBubbleInstruction, Instruction>("Korvane.Dialogues.HideBubbleInstruction");
    types.Register<ClearInstruction, Instruction>("Korvane.Dialogues.ClearInstruction");
    types.Register<EndSwapHelpInstruction, Instruction>("Korvane.Dialogues.EndSwapHelpInstruction");
    // Takes two bases, because the node is registered both as an action and as a localized script
    // node.
    types.Register<DialogueNode, ActionNode, ILocalizedLevelScriptNode>("Korvane.Dialogues.DialogueNode");
    types.Register<MatchThreeSwapHelpNode, ActionNode>("KMatchThree.Core.MatchThreeSwapHelpNode");
    types.Register<HelperHand, ContextedBehaviour>("KMatchThree.Core.HelperHand");
    types.Register<SwapHelpDimmedBody, Korvane::GameEntity>("KMatchThree.Core.SwapHelpDimmedBody");
    types.Register<HighlightNode, ActionNode>("HighlightNode");
    types.Register<HighlightPopup, Korvane::BaseBehaviour>("HighlightPopup");
    types.Register<BoosterUnlockNode, ActionNode>("BoosterUnlockNode");
    types.Register<WaitUseBoosterNode, ActionNode>("KMatchThree.Core.WaitUseBoosterNode");
}

} // namespace KMatchThree::Core
