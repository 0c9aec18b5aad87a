/*
 * Queues one job for each file, named by its path under content, which is also its output:
 * content/pages/a/b.html becomes pages/a/b.html.
 */
#include "CopyStep.h"

#include "Build.h"

namespace zovav {

void copyFolder(Build& build, std::string_view folder) {
    std::vector<Job> jobs;
    for (const Path& file : listFiles(build.contentDir() / folder)) {
        const std::string name = file.lexically_relative(build.contentDir()).string();
        jobs.push_back({name, {file}, [file, name](Outputs& outputs) { outputs.write(name, readFile(file)); }});
    }
    build.run(jobs);
}

void copyPages(Build& build) {
    copyFolder(build, "pages");
}

} // namespace zovav
