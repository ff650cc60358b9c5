// The plug-in's toolbar buttons and menus: what each one runs, and the menus of the two combo
// buttons. The registrations are members of FTrelvikConnectorModule (TrelvikToolbar.cpp).
#pragma once

#include "CoreMinimal.h"

class FToolBarBuilder;
class SWidget;

/** Opens (or brings forward) the status tab. */
void OpenStatusPanelTab();

/** Queues the Blueprint of the foreground asset editor (any Blueprint kind) with its component properties. */
void SendFocusedBlueprintToTrelvik();

/** Queues a pickup reference to the Widget Blueprint of the foreground asset editor. */
void SendFocusedWidgetToTrelvik();

/** Queues a pickup reference to the Control Rig of the foreground asset editor. */
void SendFocusedControlRigToTrelvik(bool bIncludeMesh);

/** Has the bridge queue the material of the foreground Material editor, with its textures when bWithAssets. */
void SendFocusedMaterialToTrelvik(bool bWithAssets);

/** The arrow menu of the Material editor's combo button. */
TSharedRef<SWidget> MakeMaterialSendMenu();

/** The arrow menu of the Control Rig combo button. */
TSharedRef<SWidget> MakeControlRigSendMenu();

/** Adds the Control Rig combo button to a RigVM editor toolbar being built. */
void FillControlRigToolbar(FToolBarBuilder& ToolbarBuilder);
