#pragma once

#include "CoreMinimal.h"

class FJsonObject;

// Endpoint functions of the route table. Each returns a JSON object (never null); failures are
// values inside it. Endpoints without request take nothing; body endpoints take the body text.

// Status and clipboard
TSharedPtr<FJsonObject> BuildStatusJson();
TSharedPtr<FJsonObject> HandleClipboardGet();
TSharedPtr<FJsonObject> HandleClipboardSet(const FString& Body);

/** Shows the "Clipboard updated" notification; posted to the game thread by HandleClipboardSet. */
void NotifyClipboardUpdated();

// Blueprint deploy and enrichment (Python script jobs)
/** Deploys a Blueprint described as JSON through the deploy script, then promotes arrays, pastes graphs and compiles. */
TSharedPtr<FJsonObject> HandleBlueprintDeploy(const FString& Body);

/** The Blueprint document of `blueprintPath`, marked as enriched, with its components' property values. */
TSharedPtr<FJsonObject> HandleBlueprintEnrich(const FString& Body);

/**
 * Adds the property values of the document's components (`properties` per component) through the
 * enrich script, and `componentProperties` (and `componentPropertiesError`) to the document.
 */
void EnrichComponentProperties(TSharedPtr<FJsonObject> Document, const FString& BlueprintPath);

// Component library (the library of component classes the desktop app keeps)
/** Writes the metadata file, runs the component-library script and answers with its result. The body is ignored. */
TSharedPtr<FJsonObject> HandleEnrichComponentLibrary(const FString& Body);

/** Writes the metadata of every actor-component class (scene flag, properties and their flags) to FilePath. */
void WritePropertyMetadataFile(const FString& FilePath);

/** A property name in the snake case of the library and the scripts: RelativeLocation -> relative_location, bVisible -> visible. */
FString PropertyNameToSnakeCase(const FString& Name);

// Widget Blueprints
/** The widget document of `blueprintPath`: kind, design size, widget tree, variables and animations, graph texts. */
TSharedPtr<FJsonObject> HandleWidgetRead(const FString& Body);

/** Builds (or, with `overwrite`, empties and refills) a Widget Blueprint from widget-tree clipboard text, variables, a script file, functions and graph texts. */
TSharedPtr<FJsonObject> HandleWidgetDeploy(const FString& Body);

// Asset listings and content folders
/** The Blueprint listing: every Blueprint under /Game (subclasses included) with its class and parent class. */
TSharedPtr<FJsonObject> HandleListBlueprints();

/** The content folders: "/Game", then its sub-folders sorted ignoring case (at most 500 in all), and their total. */
TSharedPtr<FJsonObject> HandleContentFolders();

// Blueprint node text
/** Pastes node text into a graph of a Blueprint (no clearing) and compiles it (Endpoints/BlueprintEndpoints.h has the paste core). */
TSharedPtr<FJsonObject> HandlePasteNodes(const FString& Body);

// Materials (Endpoints/MaterialEndpoints.h has the document builders and the name tables)
/** The base materials, then the material instances, under /Game, with class, folder and parent. */
TSharedPtr<FJsonObject> HandleMaterials();

/** The parameters of the material at `path`, with each scalar's group. */
TSharedPtr<FJsonObject> HandleMaterialDetail(const FString& Body);

/** Imports node text into a material (made when absent), wires it, applies settings and recompiles. */
TSharedPtr<FJsonObject> HandleMaterialPasteT3D(const FString& Body);

// Material deploy and enrich (Python script jobs)
/** Builds the material `name` in `path` from a JSON design through the material deploy script; answers the script's result. */
TSharedPtr<FJsonObject> HandleMaterialDeploy(const FString& Body);

/** What the app needs of the material at `materialPath` beside its document, through the material enrich script. */
TSharedPtr<FJsonObject> HandleMaterialEnrich(const FString& Body);

// Textures (inspection and thumbnails; Endpoints/TextureEndpoints.h has the analysis and thumbnail cores)
/** The texture listing: every UTexture2D under /Game (no subclasses) with its `dimensions` and `format` tags. */
TSharedPtr<FJsonObject> HandleTextures();

/** The analysis record of the texture at `path`. */
TSharedPtr<FJsonObject> HandleTextureAnalyse(const FString& Body);

/** The analysis records of the textures at `paths`, one result per element, then `count`. */
TSharedPtr<FJsonObject> HandleTextureAnalyseBatch(const FString& Body);

/** A JPEG thumbnail of the texture at `path`, at most `maxSize` (32..512, default 256) on its longer side. */
TSharedPtr<FJsonObject> HandleTextureThumbnail(const FString& Body);

/** Thumbnails of the textures at `paths`, one result per element, then `count`. */
TSharedPtr<FJsonObject> HandleTextureThumbnailBatch(const FString& Body);

// Texture export and import (Python script jobs)
/** Writes TGA files of the textures at `paths` into Intermediate/TrelvikExport and answers the script's `results`. */
TSharedPtr<FJsonObject> HandleTexturesExport(const FString& Body);

/** Imports the Base64 TGA files of `textures` into their `targetPath` folders and answers the script's `results`. */
TSharedPtr<FJsonObject> HandleTexturesImport(const FString& Body);
