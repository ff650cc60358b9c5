// Test support: requests built from the plug-in's own replies (a Blueprint document read back).
#pragma once

#include <boost/json.hpp>

#include <string>

namespace HeTest
{
	/**
	 * The deploy request that rebuilds a Blueprint document (as the enrich route returns it) under
	 * another name in Folder: parent class, variables, components, functions and each graph's text.
	 */
	inline std::string RedeployRequest(const boost::json::object& Document, const std::string& Name, const std::string& Folder)
	{
		boost::json::object Request;
		Request["name"] = Name;
		Request["path"] = Folder;
		Request["parentClass"] = Document.at("parentClass");
		Request["variables"] = Document.at("variables");
		Request["components"] = Document.at("components");
		Request["functions"] = Document.at("functions");
		boost::json::object Graphs;
		for (const auto& [GraphName, Graph] : Document.at("graphs").as_object())
		{
			Graphs[GraphName] = Graph.at("clipboardText");
		}
		Request["graphs"] = Graphs;
		return boost::json::serialize(Request);
	}
}
