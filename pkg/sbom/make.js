#!/usr/bin/env node
// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC
//
// NODE_PATH=DIR/node_modules LC_ALL=C node pkg/sbom/make.js --name NAME
//   --version V --epoch SECONDS --copyright LINE --commit HEX
//   --source FILE --out BOM RELEASE-DIR ARTIFACT=PROVENANCE...
// Writes BOM, the bill of materials of the release folder RELEASE-DIR: a
// CycloneDX 1.6 JSON document naming each file of RELEASE-DIR (but BOM,
// and SHA256SUMS and SHA256SUMS.asc, made after it) with its SHA-256,
// made with the models and the JSON normalizer of
// @cyclonedx/cyclonedx-library, which npm ci installs from this folder's
// lock file into DIR.
//   NAME, V     the program and its release
//   SECONDS     the release time, since 1970 (metadata.timestamp, in UTC)
//   LINE        the program's copyright line, as LICENSE states it (its
//               holder, without the years, is the supplier)
//   HEX         the git commit that the source tarball FILE, a file of
//               RELEASE-DIR, holds
//   ARTIFACT    a file of RELEASE-DIR built from FILE, which holds the
//               program (program.js reads it out): a Debian package, a
//               Linux tarball or a Windows zip
//   PROVENANCE  the tab-separated file of what went into its program
//               (cmake/notices.cmake writes it), lines of two kinds:
//     static PACKAGE VERSION SOURCE SOURCE-VERSION LICENCE COPYRIGHT-FILE FILE,...
//     tool   PACKAGE VERSION SOURCE SOURCE-VERSION WHAT PATH
//               LICENCE is an SPDX expression
// The document:
//  - metadata.component is the program: NAME, V, licence ISC, LINE, the
//    git commit HEX in its pedigree, FILE (with its SHA-256) as its
//    source-distribution;
//  - components: each file of RELEASE-DIR, of type file; in each ARTIFACT,
//    the program it holds, of type file, named by its path there, with
//    its SHA-256; each Debian package of a static line, of type library,
//    with its exact Debian version, its purl
//    (pkg:deb/debian/NAME@VERSION?arch=ARCH&upstream=SOURCE), its licence
//    LICENCE, the path of its copyright file on the build machine and, as
//    evidence, the files of it that were linked in;
//  - dependencies: each ARTIFACT, and the program in it, dependsOn the
//    packages statically linked into it;
//  - formulation: one formula whose components are the Debian packages of
//    the tool lines (compilers, binutils, cmake), and one workflow for each
//    ARTIFACT, of task type build, whose input is FILE, whose output is
//    ARTIFACT, whose resourceReferences are its tools and whose steps are
//    the tool lines' WHAT.
// A package that several artifacts name (same name, architecture and
// version) is one component. The lists are sorted, every bom-ref comes
// from a name, the serialNumber is a name-based UUID of NAME, V and the
// files' checksums, and the time is SECONDS': the same inputs give the
// same bytes. The library sorts with the collation of the locale, so this
// stops unless the locale's order is C's (LC_ALL=C).
// Silent and status 0 when BOM is written; else one line, "sbom: WHAT
// BROKE", on standard error and status 1 (2 for a wrong call).
'use strict'
const fs = require('node:fs')
const path = require('node:path')
const crypto = require('node:crypto')
const { parseArgs } = require('node:util')
const { program } = require('./program.js')

function fail (why, status = 1) {
	console.error(`sbom: ${why}`)
	process.exit(status)
}
const usage = 'usage: node make.js --name NAME --version V --epoch SECONDS --copyright LINE ' +
	'--commit HEX --source FILE --out BOM RELEASE-DIR ARTIFACT=PROVENANCE...'

let given
try {
	given = parseArgs({
		options: Object.fromEntries(['name', 'version', 'epoch', 'copyright', 'commit', 'source', 'out']
			.map(o => [o, { type: 'string' }])),
		allowPositionals: true
	})
} catch (e) {
	fail(`${e.message}; ${usage}`, 2)
}
const o = given.values
for (const k of ['name', 'version', 'epoch', 'copyright', 'commit', 'source', 'out']) {
	if (!o[k]) fail(`no --${k} given; ${usage}`, 2)
}
if (given.positionals.length < 2) fail(usage, 2)
const [dir, ...pairs] = given.positionals

// The library's lists sort by localeCompare, in the order of the locale
// that the environment names.
const locale = new Intl.Collator().resolvedOptions().locale
if (locale !== 'en-US') fail(`would sort in the order of the locale ${locale}, not C's (en-US): run it with LC_ALL=C`)
let CDX, PackageURL
try {
	CDX = require('@cyclonedx/cyclonedx-library')
	PackageURL = require('packageurl-js').PackageURL
} catch (e) {
	fail(`no @cyclonedx/cyclonedx-library where NODE_PATH names: npm ci installs it from pkg/sbom (${e.code || e.message})`)
}

if (!/^[0-9]+$/.test(o.epoch)) fail(`--epoch ${o.epoch} is not a number of seconds`)
if (!/^[0-9a-f]{40}$|^[0-9a-f]{64}$/.test(o.commit)) fail(`--commit ${o.commit} is not a full git commit id`)
for (const k of ['name', 'version']) {
	if (!/^[A-Za-z0-9][A-Za-z0-9._+~-]*$/.test(o[k])) fail(`--${k} ${o[k]} holds more than [A-Za-z0-9._+~-]`)
}
if (!fs.statSync(dir, { throwIfNoEntry: false })?.isDirectory()) fail(`${dir} is no folder`)

const sha256 = bytes => crypto.createHash('sha256').update(bytes).digest('hex')
// JavaScript's own order of strings, which no locale changes.
const byCode = (a, b) => a < b ? -1 : a > b ? 1 : 0

// ---- The release folder's files.

const skip = new Set(['SHA256SUMS', 'SHA256SUMS.asc'])
if (path.resolve(path.dirname(o.out)) === path.resolve(dir)) skip.add(path.basename(o.out))
const files = new Map()
for (const f of fs.readdirSync(dir).sort(byCode)) {
	if (skip.has(f)) continue
	const p = path.join(dir, f)
	if (!fs.statSync(p).isFile()) fail(`${p} is no file, and a release holds files only`)
	if (!/^[A-Za-z0-9._+~@-]+$/.test(f)) fail(`${p}: a release file's name holds no more than [A-Za-z0-9._+~@-]`)
	files.set(f, sha256(fs.readFileSync(p)))
}
if (!files.has(o.source)) fail(`no source tarball ${path.join(dir, o.source)}`)

// ---- The provenance of each artifact.

// The packages by purl: { url, name, version, source, sourceVersion, licence,
// static, copyright: Set, held: Set }; the artifacts by file: { static:
// Set, tool: Set, steps: Set }.
const packages = new Map()
const artifacts = new Map()
const purlOf = new Map()
for (const pair of pairs) {
	const m = /^([^=]+)=(.+)$/.exec(pair)
	if (!m) fail(`"${pair}" is not ARTIFACT=PROVENANCE`)
	const [, artifact, provenance] = m
	if (!files.has(artifact)) fail(`no artifact ${path.join(dir, artifact)}`)
	if (artifact === o.source) fail(`${artifact} is the source tarball, not an artifact built from it`)
	if (artifacts.has(artifact)) fail(`${artifact} is named twice`)
	let text
	try {
		text = fs.readFileSync(provenance, 'utf8')
	} catch (e) {
		fail(`no provenance file ${provenance} for ${artifact} (${e.code || e.message})`)
	}
	const a = { static: new Set(), tool: new Set(), steps: new Set() }
	artifacts.set(artifact, a)
	for (const line of text.split('\n')) {
		if (line === '') continue
		const f = line.split('\t')
		const kind = f[0]
		if (!((kind === 'static' && f.length === 8) || (kind === 'tool' && f.length === 7))) {
			fail(`${provenance}: "${line}" is no static line of 8 tab-separated fields or tool line of 7`)
		}
		if (f.some(v => v === '')) fail(`${provenance}: "${line}" has an empty field`)
		const [, pkg, version, source, sourceVersion] = f
		const [name, arch] = pkg.split(':', 2)
		const qualifiers = {}
		if (arch !== undefined) qualifiers.arch = arch
		// The source package as syft writes it: upstream=SOURCE, and
		// upstream=SOURCE@SOURCE-VERSION where its version differs.
		if (sourceVersion !== version) {
			qualifiers.upstream = `${source}@${sourceVersion}`
		} else if (source !== name) {
			qualifiers.upstream = source
		}
		const url = new PackageURL('deb', 'debian', name, version, qualifiers)
		const purl = url.toString()
		const key = `${pkg}=${version}`
		if (purlOf.has(key) && purlOf.get(key) !== purl) {
			fail(`${provenance}: ${pkg} ${version} is of the source ${source} ${sourceVersion} here and not in another provenance file`)
		}
		purlOf.set(key, purl)
		if (!packages.has(purl)) {
			packages.set(purl, {
				url, name, version, source, sourceVersion, licence: null, static: false,
				copyright: new Set(), held: new Set()
			})
		}
		const p = packages.get(purl)
		if (kind === 'static') {
			const [, , , , , licence, copyright, held] = f
			if (p.licence !== null && p.licence !== licence) {
				fail(`${provenance}: ${pkg} ${version} is under ${licence} here and ${p.licence} in another provenance file`)
			}
			p.licence = licence
			p.static = true
			p.copyright.add(copyright)
			for (const h of held.split(',')) p.held.add(h)
			a.static.add(purl)
		} else {
			a.tool.add(purl)
			a.steps.add(`${f[5]} ${f[6]}\t${pkg} ${version}`)
		}
	}
}

// ---- The document, in the library's models.

const { Models, Enums } = CDX
const hashes = sum => new Models.HashDictionary([[Enums.HashAlgorithm['SHA-256'], sum]])
const licences = new CDX.Factories.LicenseFactory()
const programUrl = new PackageURL('generic', undefined, o.name, o.version, undefined)
const holder = o.copyright.replace(/^[0-9, -]+ /, '')

const bom = new Models.Bom({
	serialNumber: (() => {
		// cmake's string(UUID) made the serialNumber the same way before,
		// and node's crypto makes random UUIDs only: a version 5 one
		// (RFC 4122), of a name in the URL namespace.
		const sums = [...files].map(([f, sum]) => `${sum}  ${f}\n`).join('')
		const name = `https://handix.invalid/sbom/${o.name}-${o.version}-${sha256(sums)}`
		const ns = Buffer.from('6ba7b8119dad11d180b400c04fd430c8', 'hex')
		const h = crypto.createHash('sha1').update(ns).update(name, 'utf8').digest().subarray(0, 16)
		h[6] = (h[6] & 0x0f) | 0x50
		h[8] = (h[8] & 0x3f) | 0x80
		const x = h.toString('hex')
		return `urn:uuid:${x.slice(0, 8)}-${x.slice(8, 12)}-${x.slice(12, 16)}-${x.slice(16, 20)}-${x.slice(20)}`
	})()
})
bom.metadata.timestamp = new Date(Number(o.epoch) * 1000)
const main = new Models.Component(Enums.ComponentType.Application, o.name, {
	bomRef: programUrl.toString(),
	version: o.version,
	supplier: new Models.OrganizationalEntity({ name: holder }),
	copyright: o.copyright,
	purl: programUrl
})
main.licenses.add(new Models.SpdxLicense('ISC'))
main.externalReferences.add(new Models.ExternalReference(o.source, Enums.ExternalReferenceType.SourceDistribution, {
	hashes: hashes(files.get(o.source)),
	comment: `the source of ${o.name} ${o.version}, git commit ${o.commit}`
}))
bom.metadata.component = main

// The packages: those linked in are components, the tools alone are the
// formula's.
const components = new Map()
const tools = new Models.ComponentRepository()
for (const [purl, p] of packages) {
	const c = new Models.Component(p.static ? Enums.ComponentType.Library : Enums.ComponentType.Application, p.name, {
		bomRef: purl,
		version: p.version,
		supplier: new Models.OrganizationalEntity({ name: 'Debian' }),
		description: `the Debian package ${p.name} ${p.version}, of the source package ${p.source} ${p.sourceVersion}`,
		purl: p.url
	})
	if (!p.static) {
		tools.add(c)
		continue
	}
	let licence
	try {
		licence = licences.makeSpdxLicense(p.licence)
	} catch {
		try {
			licence = licences.makeExpression(p.licence)
		} catch {
			fail(`the licence "${p.licence}" of ${p.name} ${p.version} is no SPDX expression`)
		}
	}
	c.licenses.add(licence)
	for (const copyright of p.copyright) {
		c.externalReferences.add(new Models.ExternalReference(`file://${copyright}`, Enums.ExternalReferenceType.Other, {
			comment: "where the machine that built the release held the package's Debian copyright file, " +
				"which the release's notices quote"
		}))
	}
	components.set(purl, c)
	bom.components.add(c)
}

for (const [f, sum] of files) {
	const c = new Models.Component(Enums.ComponentType.File, f, { bomRef: `file:${f}`, hashes: hashes(sum) })
	bom.components.add(c)
	const a = artifacts.get(f)
	if (a === undefined) continue
	let inside
	try {
		inside = program(path.join(dir, f), o.name)
	} catch (e) {
		fail(`${path.join(dir, f)}: ${e.message}`)
	}
	const held = new Models.Component(Enums.ComponentType.File, inside.path, {
		bomRef: `file:${f}/${inside.path}`,
		version: o.version,
		description: `the program ${o.name} ${o.version}, as ${f} holds it`,
		hashes: hashes(sha256(inside.bytes))
	})
	c.components.add(held)
	for (const purl of a.static) {
		c.dependencies.add(components.get(purl).bomRef)
		held.dependencies.add(components.get(purl).bomRef)
	}
}

// ---- The normalized document, and what the library has no model for.

const factory = new CDX.Serialize.JSON.Normalize.Factory(CDX.Spec.Spec1dot6)
const options = { sortLists: true }
const doc = factory.makeForBom().normalize(bom, options)

// pedigree, formulation and evidence.occurrences have no model in the
// library: they are set on its normalized output.
doc.metadata.component.pedigree = { commits: [{ uid: o.commit }] }
for (const c of doc.components) {
	const p = packages.get(c['bom-ref'])
	if (p === undefined || !p.static) continue
	c.evidence = { occurrences: [...p.held].sort(byCode).map(location => ({ location })) }
}
const workflows = [...artifacts.keys()].sort(byCode).map(f => {
	const a = artifacts.get(f)
	const w = {
		'bom-ref': `build:${f}`,
		uid: `build:${f}`,
		name: `the build of ${f} from ${o.source}`,
		taskTypes: ['build']
	}
	if (a.tool.size > 0) {
		w.resourceReferences = [...a.tool].sort(byCode).map(ref => ({ ref }))
		w.steps = [...a.steps].sort(byCode).map(s => {
			const [what, by] = s.split('\t')
			return { name: what, description: `by the Debian package ${by}` }
		})
	}
	w.inputs = [{ resource: { ref: `file:${o.source}` } }]
	w.outputs = [{ type: 'artifact', resource: { ref: `file:${f}` } }]
	return w
})
doc.formulation = [{
	'bom-ref': `formula:${o.name}-${o.version}`,
	components: factory.makeForComponent().normalizeIterable(tools, options),
	workflows
}]

try {
	fs.writeFileSync(o.out, JSON.stringify(doc, null, 2) + '\n')
} catch (e) {
	fail(`${o.out} cannot be written (${e.code || e.message})`)
}
