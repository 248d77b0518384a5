// Minifies what the site's page fetches before it can draw: its style sheet, with Debian's
// clean-css, and its scripts, with Debian's terser. Emscripten writes the module's JavaScript
// glue without blanks but with its long local names, and mangling them and folding its code
// halves what the page fetches and parses; the page's loader, written to be read, is minified
// alike (local names only: the glue's global factory and every property keep their names). The
// style sheet keeps its rules and their order (clean-css's first level only, which rewrites
// values within a rule, never merges or moves rules). Run under node with Debian's node
// modules on NODE_PATH, as the web build is:
//   node minify.cjs INPUT OUTPUT      (a style sheet where INPUT ends in .css)
"use strict";
const fs = require("fs");

function minifyCss(text) {
    const CleanCss = require("clean-css");
    const result = new CleanCss({ level: 1 }).minify(text);
    const problems = [...result.errors, ...result.warnings];
    if (problems.length > 0) {
        throw new Error(problems.join("; "));
    }
    return result.styles + "\n";
}

async function minifyScript(text) {
    const { minify } = require("terser");
    return (await minify(text, { compress: true, mangle: true })).code;
}

const [input, output] = process.argv.slice(2);
const text = fs.readFileSync(input, "utf8");
Promise.resolve(input.endsWith(".css") ? minifyCss(text) : minifyScript(text))
    .then((result) => fs.writeFileSync(output, result))
    .catch((error) => {
        console.error(`minify.cjs: ${input}: ${error.message}`);
        process.exit(1);
    });
