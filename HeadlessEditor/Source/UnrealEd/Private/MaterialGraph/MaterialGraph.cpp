// Material graphs: nodes made from a material's expressions, links set from the expressions'
// inputs (and back), the result node, the schema's pin categories and the material factory.
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Base.h"
#include "MaterialGraph/MaterialGraphNode_Comment.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Factories/MaterialFactoryNew.h"
#include "EdGraph/EdGraphPin.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpression.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialFunction.h"

const FName UMaterialGraphSchema::PC_Mask(TEXT("mask"));
const FName UMaterialGraphSchema::PC_Required(TEXT("required"));
const FName UMaterialGraphSchema::PC_Optional(TEXT("optional"));
const FName UMaterialGraphSchema::PC_MaterialInput(TEXT("materialinput"));
const FName UMaterialGraphSchema::PC_Exec(TEXT("exec"));
const FName UMaterialGraphSchema::PSC_Red(TEXT("red"));
const FName UMaterialGraphSchema::PSC_Green(TEXT("green"));
const FName UMaterialGraphSchema::PSC_Blue(TEXT("blue"));
const FName UMaterialGraphSchema::PSC_Alpha(TEXT("alpha"));
const FName UMaterialGraphSchema::PSC_RGBA(TEXT("rgba"));

namespace
{
	/** The root node's pins, in the material editor's order. */
	const TArray<FMaterialInputInfo>& RootInputs()
	{
		static const TArray<FMaterialInputInfo> Inputs = {
			FMaterialInputInfo(FText::FromString(TEXT("Base Color")), MP_BaseColor),
			FMaterialInputInfo(FText::FromString(TEXT("Metallic")), MP_Metallic),
			FMaterialInputInfo(FText::FromString(TEXT("Specular")), MP_Specular),
			FMaterialInputInfo(FText::FromString(TEXT("Roughness")), MP_Roughness),
			FMaterialInputInfo(FText::FromString(TEXT("Anisotropy")), MP_Anisotropy),
			FMaterialInputInfo(FText::FromString(TEXT("Emissive Color")), MP_EmissiveColor),
			FMaterialInputInfo(FText::FromString(TEXT("Opacity")), MP_Opacity),
			FMaterialInputInfo(FText::FromString(TEXT("Opacity Mask")), MP_OpacityMask),
			FMaterialInputInfo(FText::FromString(TEXT("Normal")), MP_Normal),
			FMaterialInputInfo(FText::FromString(TEXT("Tangent")), MP_Tangent),
			FMaterialInputInfo(FText::FromString(TEXT("World Position Offset")), MP_WorldPositionOffset),
			FMaterialInputInfo(FText::FromString(TEXT("Subsurface Color")), MP_SubsurfaceColor),
			FMaterialInputInfo(FText::FromString(TEXT("Custom Data 0")), MP_CustomData0),
			FMaterialInputInfo(FText::FromString(TEXT("Custom Data 1")), MP_CustomData1),
			FMaterialInputInfo(FText::FromString(TEXT("Ambient Occlusion")), MP_AmbientOcclusion),
			FMaterialInputInfo(FText::FromString(TEXT("Refraction")), MP_Refraction),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV0")), MP_CustomizedUVs0),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV1")), MP_CustomizedUVs1),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV2")), MP_CustomizedUVs2),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV3")), MP_CustomizedUVs3),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV4")), MP_CustomizedUVs4),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV5")), MP_CustomizedUVs5),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV6")), MP_CustomizedUVs6),
			FMaterialInputInfo(FText::FromString(TEXT("Customized UV7")), MP_CustomizedUVs7),
			FMaterialInputInfo(FText::FromString(TEXT("Pixel Depth Offset")), MP_PixelDepthOffset),
			FMaterialInputInfo(FText::FromString(TEXT("Shading Model")), MP_ShadingModel),
			FMaterialInputInfo(FText::FromString(TEXT("Surface Thickness")), MP_SurfaceThickness),
			FMaterialInputInfo(FText::FromString(TEXT("Displacement")), MP_Displacement),
			FMaterialInputInfo(FText::FromString(TEXT("Front Material")), MP_FrontMaterial),
			FMaterialInputInfo(FText::FromString(TEXT("Material Attributes")), MP_MaterialAttributes),
		};
		return Inputs;
	}

	/** The label of a pin without a name of its own: a blank, as the material editor shows it. */
	FText SpaceText()
	{
		return NSLOCTEXT("MaterialGraphNode", "Space", " ");
	}
}

// Schema and nodes ----------------------------------------------------------------------------

bool UMaterialGraphNode_Base::CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const
{
	return Schema && Schema->IsA(UMaterialGraphSchema::StaticClass());
}

TArray<UEdGraphPin*> UMaterialGraphNode_Base::GetInputPins() const
{
	TArray<UEdGraphPin*> Result;
	for (UEdGraphPin* Pin : Pins)
	{
		if (Pin && Pin->Direction == EGPD_Input && !Pin->bNotConnectable)
		{
			Result.Add(Pin);
		}
	}
	return Result;
}

TArray<UEdGraphPin*> UMaterialGraphNode_Base::GetOutputPins() const
{
	TArray<UEdGraphPin*> Result;
	for (UEdGraphPin* Pin : Pins)
	{
		if (Pin && Pin->Direction == EGPD_Output)
		{
			Result.Add(Pin);
		}
	}
	return Result;
}

UEdGraphPin* UMaterialGraphNode_Base::GetInputPin(int32 InputIndex) const
{
	TArray<UEdGraphPin*> Inputs = GetInputPins();
	return Inputs.IsValidIndex(InputIndex) ? Inputs[InputIndex] : nullptr;
}

UEdGraphPin* UMaterialGraphNode_Base::GetOutputPin(int32 OutputIndex) const
{
	TArray<UEdGraphPin*> Outputs = GetOutputPins();
	return Outputs.IsValidIndex(OutputIndex) ? Outputs[OutputIndex] : nullptr;
}

void UMaterialGraphNode::AllocateDefaultPins()
{
	if (!MaterialExpression)
	{
		return;
	}
	const TArray<FExpressionInput*> Inputs = MaterialExpression->GetInputs();
	for (int32 Index = 0; Index < Inputs.Num(); ++Index)
	{
		const FName Name = MaterialExpression->GetInputName(Index);
		const FName Category = MaterialExpression->IsInputConnectionRequired(Index) ? UMaterialGraphSchema::PC_Required : UMaterialGraphSchema::PC_Optional;
		// An input without a name, or named just "Input", shows a blank label.
		UEdGraphPin* Pin = CreatePin(EGPD_Input, Category, Name.IsNone() ? FName(TEXT("Input")) : Name);
		if (Name.IsNone() || Name == FName(TEXT("Input")))
		{
			Pin->PinFriendlyName = SpaceText();
		}
	}
	// Outputs without a name are "Output", "Output2", "Output3", ... and show a blank label.
	int32 Unnamed = 0;
	for (const FExpressionOutput& Output : MaterialExpression->GetOutputs())
	{
		FName SubCategory;
		if (Output.Mask)
		{
			const int32 Channels = Output.MaskR + Output.MaskG + Output.MaskB + Output.MaskA;
			SubCategory = Channels == 4 ? UMaterialGraphSchema::PSC_RGBA
				: (Channels != 1 ? FName() : (Output.MaskR ? UMaterialGraphSchema::PSC_Red : (Output.MaskG ? UMaterialGraphSchema::PSC_Green : (Output.MaskB ? UMaterialGraphSchema::PSC_Blue : UMaterialGraphSchema::PSC_Alpha))));
		}
		FName PinName = Output.OutputName;
		if (PinName.IsNone())
		{
			++Unnamed;
			PinName = Unnamed == 1 ? FName(TEXT("Output")) : FName(*FString::Printf(TEXT("Output%d"), Unnamed));
		}
		UEdGraphPin* Pin = CreatePin(EGPD_Output, Output.Mask ? UMaterialGraphSchema::PC_Mask : FName(), SubCategory, PinName);
		if (Output.OutputName.IsNone())
		{
			Pin->PinFriendlyName = SpaceText();
		}
	}
}

void UMaterialGraphNode::PostPasteNode()
{
	Super::PostPasteNode();
	if (MaterialExpression)
	{
		MaterialExpression->GraphNode = this;
		MaterialExpression->MaterialExpressionEditorX = NodePosX;
		MaterialExpression->MaterialExpressionEditorY = NodePosY;
	}
}

namespace
{
	/** The material or material function that owns the expressions of a node's graph (null outside one). */
	UObject* ExpressionOwnerOf(const UEdGraphNode* Node)
	{
		const UMaterialGraph* Graph = Cast<UMaterialGraph>(Node->GetGraph());
		if (!Graph)
		{
			return nullptr;
		}
		return Graph->MaterialFunction ? static_cast<UObject*>(Graph->MaterialFunction) : static_cast<UObject*>(Graph->Material);
	}
}

void UMaterialGraphNode::PrepareForCopying()
{
	if (MaterialExpression)
	{
		MaterialExpression->MaterialExpressionEditorX = NodePosX;
		MaterialExpression->MaterialExpressionEditorY = NodePosY;
		// Node text holds the expression inside its node: the node owns it while it is copied.
		MaterialExpression->Rename(nullptr, this, REN_DontCreateRedirectors | REN_DoNotDirty);
	}
}

void UMaterialGraphNode::PostCopyNode()
{
	// The expression goes back to its material (or function) once the node has been copied.
	UObject* Owner = ExpressionOwnerOf(this);
	if (MaterialExpression && Owner && MaterialExpression->GetOuter() == this)
	{
		MaterialExpression->Rename(nullptr, Owner, REN_DontCreateRedirectors | REN_DoNotDirty);
	}
}

FText UMaterialGraphNode::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	if (!MaterialExpression)
	{
		return Super::GetNodeTitle(TitleType);
	}
	TArray<FString> Captions;
	MaterialExpression->GetCaption(Captions);
	return FText::FromString(FString::Join(Captions, TEXT("\n")));
}

void UMaterialGraphNode_Root::AllocateDefaultPins()
{
	for (const FMaterialInputInfo& Input : RootInputs())
	{
		CreatePin(EGPD_Input, UMaterialGraphSchema::PC_MaterialInput, FName(*FString::FromInt((int32)Input.Property)), FName(*Input.Name.ToString()));
	}
}

FText UMaterialGraphNode_Root::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return FText::FromString(Material ? Material->GetName() : FString(TEXT("Material")));
}

bool UMaterialGraphNode_Comment::CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const
{
	return Schema && Schema->IsA(UMaterialGraphSchema::StaticClass());
}

void UMaterialGraphNode_Comment::PostPasteNode()
{
	Super::PostPasteNode();
	if (MaterialExpressionComment)
	{
		MaterialExpressionComment->GraphNode = this;
		MaterialExpressionComment->MaterialExpressionEditorX = NodePosX;
		MaterialExpressionComment->MaterialExpressionEditorY = NodePosY;
	}
}

void UMaterialGraphNode_Comment::PrepareForCopying()
{
	if (MaterialExpressionComment)
	{
		MaterialExpressionComment->MaterialExpressionEditorX = NodePosX;
		MaterialExpressionComment->MaterialExpressionEditorY = NodePosY;
		MaterialExpressionComment->SizeX = NodeWidth;
		MaterialExpressionComment->SizeY = NodeHeight;
		MaterialExpressionComment->Text = NodeComment;
	}
}

void UMaterialGraphNode_Comment::PostCopyNode()
{
	// The comment stays its material's while it is copied: nothing to restore.
}

// The graph ------------------------------------------------------------------------------------

void UMaterialGraph::RebuildGraph()
{
	for (int32 Index = Nodes.Num() - 1; Index >= 0; --Index)
	{
		if (UEdGraphNode* Node = Nodes[Index])
		{
			RemoveNode(Node, true, false);
		}
	}
	Nodes.Reset();
	MaterialInputs = RootInputs();
	RootNode = nullptr;
	if (Material)
	{
		RootNode = NewObject<UMaterialGraphNode_Root>(this);
		RootNode->Material = Material;
		RootNode->CreateNewGuid();
		RootNode->AllocateDefaultPins();
		AddNode(RootNode, false, false);
	}
	FMaterialExpressionCollection* Collection = Material ? &Material->GetExpressionCollection() : (MaterialFunction ? &MaterialFunction->GetExpressionCollection() : nullptr);
	if (Collection)
	{
		for (UMaterialExpression* Expression : Collection->Expressions)
		{
			if (Expression)
			{
				AddExpression(Expression, false);
			}
		}
		for (UMaterialExpressionComment* Comment : Collection->EditorComments)
		{
			if (Comment)
			{
				AddComment(Comment);
			}
		}
	}
	LinkGraphNodesFromMaterial();
}

UMaterialGraphNode* UMaterialGraph::AddExpression(UMaterialExpression* Expression, bool bUserInvoked)
{
	if (!Expression)
	{
		return nullptr;
	}
	UMaterialGraphNode* Node = NewObject<UMaterialGraphNode>(this);
	Node->MaterialExpression = Expression;
	Node->NodePosX = Expression->MaterialExpressionEditorX;
	Node->NodePosY = Expression->MaterialExpressionEditorY;
	Node->CreateNewGuid();
	Node->AllocateDefaultPins();
	Expression->GraphNode = Node;
	AddNode(Node, bUserInvoked, false);
	return Node;
}

UMaterialGraphNode_Comment* UMaterialGraph::AddComment(UMaterialExpressionComment* Comment, bool bIsUserInvoked)
{
	if (!Comment)
	{
		return nullptr;
	}
	UMaterialGraphNode_Comment* Node = NewObject<UMaterialGraphNode_Comment>(this);
	Node->MaterialExpressionComment = Comment;
	Node->NodePosX = Comment->MaterialExpressionEditorX;
	Node->NodePosY = Comment->MaterialExpressionEditorY;
	Node->NodeWidth = Comment->SizeX;
	Node->NodeHeight = Comment->SizeY;
	Node->NodeComment = Comment->Text;
	Node->CreateNewGuid();
	Comment->GraphNode = Node;
	AddNode(Node, bIsUserInvoked, false);
	return Node;
}

int32 UMaterialGraph::GetInputIndexForProperty(EMaterialProperty Property) const
{
	for (int32 Index = 0; Index < MaterialInputs.Num(); ++Index)
	{
		if (MaterialInputs[Index].Property == Property)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void UMaterialGraph::LinkGraphNodesFromMaterial()
{
	for (UEdGraphNode* Node : Nodes)
	{
		if (Node)
		{
			Node->BreakAllNodeLinks();
		}
	}
	auto OutputPinOf = [](const FExpressionInput& Input) -> UEdGraphPin*
	{
		const UMaterialGraphNode* Source = Input.Expression ? Cast<UMaterialGraphNode>(Input.Expression->GraphNode) : nullptr;
		return Source ? Source->GetOutputPin(FMath::Max(Input.OutputIndex, 0)) : nullptr;
	};
	for (UEdGraphNode* Node : Nodes)
	{
		UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node);
		if (!MaterialNode || !MaterialNode->MaterialExpression)
		{
			continue;
		}
		const TArray<FExpressionInput*> Inputs = MaterialNode->MaterialExpression->GetInputs();
		for (int32 Index = 0; Index < Inputs.Num(); ++Index)
		{
			UEdGraphPin* InputPin = MaterialNode->GetInputPin(Index);
			UEdGraphPin* OutputPin = Inputs[Index] ? OutputPinOf(*Inputs[Index]) : nullptr;
			if (InputPin && OutputPin)
			{
				InputPin->MakeLinkTo(OutputPin);
			}
		}
	}
	if (RootNode && Material)
	{
		for (int32 Index = 0; Index < MaterialInputs.Num(); ++Index)
		{
			const FExpressionInput* Input = Material->GetExpressionInputForProperty(MaterialInputs[Index].Property);
			UEdGraphPin* InputPin = RootNode->GetInputPin(Index);
			UEdGraphPin* OutputPin = Input ? OutputPinOf(*Input) : nullptr;
			if (InputPin && OutputPin)
			{
				InputPin->MakeLinkTo(OutputPin);
			}
		}
	}
	NotifyGraphChanged();
}

void UMaterialGraph::LinkMaterialExpressionsFromGraph()
{
	auto Feed = [](FExpressionInput& Input, const UEdGraphPin* InputPin)
	{
		const UEdGraphPin* Linked = (InputPin && InputPin->LinkedTo.Num() > 0) ? InputPin->LinkedTo[0] : nullptr;
		const UMaterialGraphNode* Source = Linked ? Cast<UMaterialGraphNode>(Linked->GetOwningNode()) : nullptr;
		if (!Source || !Source->MaterialExpression)
		{
			Input.Expression = nullptr;
			return;
		}
		Input.Connect(Source->GetOutputPins().Find(const_cast<UEdGraphPin*>(Linked)), Source->MaterialExpression);
	};
	for (UEdGraphNode* Node : Nodes)
	{
		UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node);
		if (!MaterialNode || !MaterialNode->MaterialExpression)
		{
			continue;
		}
		const TArray<FExpressionInput*> Inputs = MaterialNode->MaterialExpression->GetInputs();
		for (int32 Index = 0; Index < Inputs.Num(); ++Index)
		{
			Feed(*Inputs[Index], MaterialNode->GetInputPin(Index));
		}
	}
	if (RootNode && Material)
	{
		for (int32 Index = 0; Index < MaterialInputs.Num(); ++Index)
		{
			if (FExpressionInput* Input = Material->GetExpressionInputForProperty(MaterialInputs[Index].Property))
			{
				Feed(*Input, RootNode->GetInputPin(Index));
			}
		}
	}
}

// Factory ---------------------------------------------------------------------------------------

UMaterialFactoryNew::UMaterialFactoryNew(const FObjectInitializer& ObjectInitializer)
	: UFactory(ObjectInitializer)
{
	SupportedClass = UMaterial::StaticClass();
	bCreateNew = true;
	bEditAfterNew = true;
}

UObject* UMaterialFactoryNew::FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn)
{
	UClass* Class = (InClass && InClass->IsChildOf(UMaterial::StaticClass())) ? InClass : UMaterial::StaticClass();
	return NewObject<UMaterial>(InParent, Class, InName, Flags);
}
