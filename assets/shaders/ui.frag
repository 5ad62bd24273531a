// Colour times texture; a rounded box with a border, sharp at any size; or glyphs from their distance fields with an
// outline. Writes premultiplied colour.
// queue 3000
in vec2 v_uv;
in vec4 v_color;
in vec4 v_accent;
in vec4 v_shape;
flat in vec4 v_style;

uniform sampler2D u_texture;  // pictures
uniform sampler2D u_glyphs;   // the distance fields of text
uniform float u_fieldReach;  // em that the distance field spans from its middle to either end
uniform vec4 u_clip;         // a mask's area in screen pixels: lower left and upper right
uniform float u_clipRadius;  // the rounding of its corners, in pixels; 0 for square ones

out vec4 fragColor;

const float kindPlain = 0.0;
const float kindRoundedBox = 1.0;
const float kindText = 2.0;

// Distance from the edge of a box with rounded corners, negative inside.
float RoundedBoxDistance(vec2 point, vec2 halfSize, float radius) {
    radius = min(radius, min(halfSize.x, halfSize.y));
    vec2 q = abs(point) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Coverage of the mask's rounded corners at this fragment; its straight edges are left to the scissor.
float ClipCoverage() {
    if (u_clipRadius <= 0.0) return 1.0;
    vec2 halfSize = (u_clip.zw - u_clip.xy) * 0.5;
    vec2 centre = (u_clip.xy + u_clip.zw) * 0.5;
    return clamp(0.5 - RoundedBoxDistance(gl_FragCoord.xy - centre, halfSize, u_clipRadius), 0.0, 1.0);
}

void main() {
    float clip = ClipCoverage();
    float kind = v_style.w;
    if (kind == kindText) {
        vec4 texel = texture(u_glyphs, v_uv);
        float pixelsPerEm = v_style.z;
        float outlineEm = v_style.y;
        float distanceEm = (texel.a - 0.5) * 2.0 * u_fieldReach;
        float fill = clamp(distanceEm * pixelsPerEm + 0.5, 0.0, 1.0) * v_color.a;
        float outline = outlineEm > 0.0 ? clamp((distanceEm + outlineEm) * pixelsPerEm + 0.5, 0.0, 1.0) * v_accent.a : 0.0;
        fragColor = vec4(v_color.rgb * fill + v_accent.rgb * outline * (1.0 - fill), fill + outline * (1.0 - fill)) * clip;
        return;
    }
    vec4 color = v_color * texture(u_texture, v_uv);
    if (kind == kindRoundedBox) {
        float pixelsPerUnit = v_style.z;
        float edge = RoundedBoxDistance(v_shape.xy, v_shape.zw, v_style.x) * pixelsPerUnit;
        float inside = clamp(0.5 - edge, 0.0, 1.0);
        float border = v_style.y * pixelsPerUnit;
        if (border > 0.0) {
            float core = clamp(0.5 - (edge + border), 0.0, 1.0);
            vec4 rim = v_accent;
            color = vec4(mix(rim.rgb, color.rgb, core), mix(rim.a, color.a, core));
        }
        color.a *= inside;
    }
    color.a *= clip;
    fragColor = vec4(color.rgb * color.a, color.a);
}
