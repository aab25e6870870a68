#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace bl {

// A template object read from assets/templates/<name>.json: what the template library spawns and
// what a field of type `const Template*` refers to. Its contents are only read by the scene loader,
// so they stay opaque here.
class Template {
public:
    struct Data; // the parsed file; defined in TemplateData.h, which only the loader includes

    Template(std::string name, std::filesystem::path file, std::unique_ptr<Data> data);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    const Data& data() const { return *data_; }

private:
    std::string name_;
    std::filesystem::path file_;
    std::unique_ptr<Data> data_;
};

} // namespace bl
