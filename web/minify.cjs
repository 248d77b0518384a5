// Minifies the module's JavaScript glue for the site: Emscripten writes it without blanks but
// with its long local names, and mangling them and folding its code halves what the page
// fetches and parses. The page's loader, written to be read, is minified alike. Local names
// only: the glue's global factory and every property keep their names. Run under node with Debian's node modules on NODE_PATH, as the web build is:
//   node minify.cjs INPUT OUTPUT
"use strict";
const fs = require("fs");
const { minify } = require("terser");

const [input, output] = process.argv.slice(2);
minify(fs.readFileSync(input, "utf8"), { compress: true, mangle: true })
    .then((result) => fs.writeFileSync(output, result.code))
    .catch((error) => {
        console.error(`minify.cjs: ${input}: ${error.message}`);
        process.exit(1);
    });
