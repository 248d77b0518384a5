// Minifies what the site's page fetches before it can draw: its style sheet, and its scripts.
// Emscripten writes the module's JavaScript glue without blanks but with its long local names,
// and mangling them and folding its code halves what the page fetches and parses; the page's
// loader, written to be read, is minified alike (local names only: the glue's global factory
// and every property keep their names). The style sheet loses its comments and the blanks that
// mean nothing. Run under node with Debian's node modules on NODE_PATH, as the web build is:
//   node minify.cjs INPUT OUTPUT      (a style sheet where INPUT ends in .css)
"use strict";
const fs = require("fs");

// Style rules without their comments and idle blanks. A run of blanks (or a comment) becomes
// one blank, and none where it touches a brace, a semicolon or a comma, or follows a colon; a
// blank before a colon stays, since in a selector it stands for "inside". A rule's last
// semicolon goes. Quoted strings are kept as written.
function minifyCss(text) {
    let out = "";
    let blank = false;
    for (let i = 0; i < text.length; ) {
        const c = text[i];
        if (c === "/" && text[i + 1] === "*") {
            const end = text.indexOf("*/", i + 2);
            i = end < 0 ? text.length : end + 2;
            blank = true;
            continue;
        }
        if (/\s/.test(c)) {
            blank = true;
            ++i;
            continue;
        }
        if (blank && out !== "" && !"{};,".includes(c) && !"{};,:".includes(out.at(-1))) {
            out += " ";
        }
        blank = false;
        if (c === '"' || c === "'") {
            let end = i + 1;
            while (end < text.length && text[end] !== c) end += text[end] === "\\" ? 2 : 1;
            out += text.slice(i, end + 1);
            i = end + 1;
            continue;
        }
        if (c === "}" && out.endsWith(";")) out = out.slice(0, -1);
        out += c;
        ++i;
    }
    return out + "\n";
}

async function minifyScript(text) {
    const { minify } = require("terser");
    return (await minify(text, { compress: true, mangle: true })).code;
}

module.exports = { minifyCss };

if (require.main === module) {
    const [input, output] = process.argv.slice(2);
    const text = fs.readFileSync(input, "utf8");
    Promise.resolve(input.endsWith(".css") ? minifyCss(text) : minifyScript(text))
        .then((result) => fs.writeFileSync(output, result))
        .catch((error) => {
            console.error(`minify.cjs: ${input}: ${error.message}`);
            process.exit(1);
        });
}
