/*
 * Defines the constructor and destructor where Data is complete, because unique_ptr needs the full
 * type to delete it.
 */
#include "platform/scene/Template.h"

#include "platform/scene/TemplateData.h"

namespace bl {

Template::Template(std::string name, std::filesystem::path file, std::unique_ptr<Data> data)
    : name_(std::move(name)), file_(std::move(file)), data_(std::move(data)) {}

Template::~Template() = default;

} // namespace bl
